// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The words the board deals from and the language they are in. They are
// listed beside the window, in the start language at start and again when a
// language is chosen on the flag; the catalogue memo takes a listing over at
// its first use, so the next deal comes from it. The words on the board keep
// the folders and the voice of the listing they were drawn from until the
// next deal, whatever is chosen meanwhile.
//
// A language has words of its own when its folders (immagini-CODE in the
// program folder and in the personal folder; immagini for Italian) hold at
// least one word the game can deal. Choosing a language without them keeps
// the words there were; starting in one starts with the Italian words.

#include "core/WordLanguage.h"
#include "game/Catalogue.h"
#include "game/GameEvents.h"
#include "sound/SpeechLanguage.h"

#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class MemoBox;

class WordLanguageSwitch : public GameEvents {
public:
    // Told the language of the words on the board at every deal.
    using VoiceChange = std::function<void(WordLanguage)>;

    // REQUIRES: programFolder ends with "/"; memo outlives the switch, or
    // the switch is never used again once the memo is gone.
    WordLanguageSwitch(std::string programFolder, MemoBox& memo, VoiceChange voiceChange);
    // Waits for the listings still running: they hold nothing of the window.
    ~WordLanguageSwitch() override;
    WordLanguageSwitch(const WordLanguageSwitch&) = delete;
    WordLanguageSwitch& operator=(const WordLanguageSwitch&) = delete;

    // At start: lists language's words, or Italian's when it has none.
    void start(WordLanguage language);
    // A name chosen on the flag's list: lists that language's words when
    // the name is one of the five languages and its words are not the ones
    // listed already. Any other name changes nothing.
    void choose(std::string_view listName);

    // The language of the words the next deal draws from.
    WordLanguage listedLanguage() const;
    // Where a word's picture is: a word on the board is looked up in the
    // listing it was drawn from, any other in the latest one.
    std::string picturePathOf(const std::string& gameWord) const;

    void wordsDrawn() override;

private:
    struct Listing {
        WordLanguage language = WordLanguage::Italian;
        Catalogue catalogue;
    };
    void list(WordLanguage language, std::optional<WordLanguage> fallback);
    void take(Listing listing);

    std::string programFolder_;
    MemoBox& memo_;
    VoiceChange voiceChange_;
    // The listing the memo's lines came from, and the one the board's
    // words were drawn from; none before the first of each.
    std::shared_ptr<const Listing> listed_;
    std::shared_ptr<const Listing> onBoard_;
    // The language being listed for the memo to take, if any.
    std::optional<WordLanguage> awaited_;
    std::future<Listing> listing_;
    // Listings overtaken by another choice, left to finish on their own.
    std::vector<std::future<Listing>> abandoned_;
};

// The voice that speaks a language's words.
SpeechLanguage speechLanguageOf(WordLanguage language);
