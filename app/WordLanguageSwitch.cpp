// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/WordLanguageSwitch.h"

#include "app/MemoBox.h"
#include "core/PictureNames.h"
#include "game/PersonalFolder.h"

#include <chrono>
#include <cstdio>

WordLanguageSwitch::WordLanguageSwitch(std::string programFolder, MemoBox& memo, VoiceChange voiceChange)
    : programFolder_(std::move(programFolder)), memo_(memo), voiceChange_(std::move(voiceChange))
{
}

WordLanguageSwitch::~WordLanguageSwitch() = default;

// Italian is the fallback for any other start language. Italian itself gets no fallback, since
// listing the same folders twice would find nothing more.
void WordLanguageSwitch::start(WordLanguage language)
{
    list(language, language == WordLanguage::Italian ? std::nullopt : std::optional(WordLanguage::Italian));
}

// Three cases. An awaited language is ignored. The language already listed cancels the pending
// listing. Any other of the five starts a new listing.
void WordLanguageSwitch::choose(std::string_view listName)
{
    const std::optional<WordLanguage> language = languageOfName(listName);
    if (!language)
        return;
    // The words there were must be here before they can be kept.
    if (!listed_)
        memo_.receiveLines();
    if (awaited_ == language)
        return;
    if (*language == listedLanguage()) {
        // Back to the words listed: the listing on its way is not wanted.
        memo_.awaitLines({});
        awaited_.reset();
        // The future goes to abandoned_ rather than being dropped, because destroying a future
        // from std::async blocks until its task has finished.
        if (listing_.valid())
            abandoned_.push_back(std::move(listing_));
        return;
    }
    list(*language, std::nullopt);
}

// Before any listing has been taken, this is Italian, the default of Listing.
WordLanguage WordLanguageSwitch::listedLanguage() const
{
    return listed_ ? listed_->language : WordLanguage::Italian;
}

// Taking any pending listing first means a word from the newest deal source finds its picture.
// With nothing listed at all, the path comes straight from the program folder.
std::string WordLanguageSwitch::picturePathOf(const std::string& gameWord) const
{
    if (onBoard_)
        return onBoard_->catalogue.picturePathOf(gameWord);
    memo_.receiveLines();
    return listed_ ? listed_->catalogue.picturePathOf(gameWord) : picturePath(programFolder_, gameWord);
}

void WordLanguageSwitch::wordsDrawn()
{
    // This is true at the first deal, when nothing is listed, or when the language differs from
    // the previous deal's; only then is the voice told.
    const bool newLanguage = !onBoard_ || !listed_ || onBoard_->language != listed_->language;
    // The board shares the listing's pointer, so a later take replaces listed_ but leaves the
    // board's folders as they were.
    onBoard_ = listed_;
    if (newLanguage && voiceChange_)
        voiceChange_(listedLanguage());
}

void WordLanguageSwitch::list(WordLanguage language, std::optional<WordLanguage> fallback)
{
    // A wait of zero only polls, so finished abandoned listings are dropped here without blocking
    // the caller.
    std::erase_if(abandoned_, [](const std::future<Listing>& listing) {
        return listing.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
    if (listing_.valid())
        abandoned_.push_back(std::move(listing_));
    awaited_ = language;
    // A shared library of many thousand pictures takes longer to list than
    // a window takes to open or a child to pick a language.
    listing_ = std::async(std::launch::async, [program = programFolder_, language, fallback] {
        Listing listing{language, buildCatalogue(program, personalPictureFolder(language), language)};
        if (listing.catalogue.names().empty() && fallback)
            listing = {*fallback, buildCatalogue(program, personalPictureFolder(*fallback), *fallback)};
        return listing;
    });
    // When the memo runs this, get() waits for the listing to finish and then hands the result to
    // take.
    memo_.awaitLines([this] { take(listing_.get()); });
}

void WordLanguageSwitch::take(Listing listing)
{
    awaited_.reset();
    // An empty listing is still taken when nothing is listed yet, so the memo always receives some
    // lines after the first listing.
    if (listing.catalogue.names().empty() && listed_) {
        std::fprintf(stderr, "quendo: no words to deal in %s (%s): the words stay as they were\n",
                     std::string(languageName(listing.language)).c_str(),
                     pictureFolderNameOf(listing.language).c_str());
        return;
    }
    // The names are moved out to the memo before the catalogue is frozen as const, so they are not
    // held twice.
    std::vector<std::string> names = listing.catalogue.takeNames();
    listed_ = std::make_shared<const Listing>(std::move(listing));
    memo_.setLines(std::move(names));
}

SpeechLanguage speechLanguageOf(WordLanguage language)
{
    switch (language) {
    case WordLanguage::Italian:
        return SpeechLanguage::Italian;
    case WordLanguage::English:
        return SpeechLanguage::English;
    case WordLanguage::French:
        return SpeechLanguage::French;
    case WordLanguage::German:
        return SpeechLanguage::German;
    case WordLanguage::Spanish:
        return SpeechLanguage::Spanish;
    }
    // This is reached only by a value outside the five enumerators.
    return SpeechLanguage::Italian;
}
