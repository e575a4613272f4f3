// SPDX-License-Identifier: GPL-3.0-or-later
#include "curate/WordsController.h"

#include "core/FilePath.h"
#include "core/PictureNames.h"
#include "core/Platform.h"
#include "curate/EditTexts.h"
#include "curate/PhotoFolderAdding.h"
#include "curate/ReasonTexts.h"
#include "curate/WordPictureAdding.h"
#include "curate/WordListChanges.h"
#include "curate/WordPictureConversion.h"
#include "curate/WordsAsTold.h"
#include "game/WordPictureName.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>

namespace {

// The local file name as the file system spells it.
std::string localPath(const QString& path)
{
    // Goes through Qt's local file name encoding, so the std::string handed to the picture code
    // holds the bytes the file system expects for this path.
    return QFile::encodeName(path).toStdString();
}

// True when some listed word has exactly this name; an empty name is found only if some word's
// name is itself empty.
bool listed(const std::vector<ListedWord>& words, const std::string& name)
{
    return std::any_of(words.begin(), words.end(), [&](const ListedWord& word) { return word.name == name; });
}

} // namespace

// Keeps the program folder and swaps the last part of the personal folder for the language's
// folder name: "a/b/X" becomes "a/b/" plus pictureFolderNameOf(language). With no slash, rfind
// gives npos, npos + 1 wraps to 0, and the result is the bare folder name. An empty personal
// folder stays empty.
WordsFolders wordsFoldersIn(const WordsFolders& folders, WordLanguage language)
{
    WordsFolders other{folders.programFolder, folders.personalFolder, language};
    const std::size_t slash = other.personalFolder.rfind('/');
    if (!other.personalFolder.empty())
        other.personalFolder = other.personalFolder.substr(0, slash + 1) + pictureFolderNameOf(language);
    return other;
}

// ownHistory_ is declared before history_, so it is built first and can be dereferenced when no
// history is passed in. history_ then refers either to it or to the caller's history, which must
// outlive this controller. folders_ is likewise built before words_, which reads it.
WordsController::WordsController(WordsFolders folders, int thumbnailSide, int previewSide, Asker asker,
                                 EditHistory* history, QObject* parent)
    : QObject(parent), folders_(std::move(folders)), asker_(std::move(asker)),
      words_(folders_.programFolder, folders_.personalFolder, folders_.language), worker_(thumbnailSide),
      previewSide_(previewSide), ownHistory_(history == nullptr ? std::make_unique<EditHistory>() : nullptr),
      history_(history == nullptr ? *ownHistory_ : *history)
{
    // The worker's results are connected before refresh() starts the first listing, so that
    // listing's results reach takeListing.
    connect(&worker_, &CatalogueWorker::listed, this, &WordsController::takeListing);
    connect(&worker_, &CatalogueWorker::checked, this, &WordsController::takeCheck);
    connect(&worker_, &CatalogueWorker::previewed, this, &WordsController::takePreview);
    refresh();
}

// Follows waiting_ from its front, so the photo on show comes first.
QStringList WordsController::waitingPhotoPaths() const
{
    QStringList paths;
    for (const WaitingPhoto& photo : waiting_)
        paths << photo.path;
    return paths;
}

WordSplit WordsController::savedSplit() const
{
    return splitOfName(chosen_);
}

std::string WordsController::savedPath() const
{
    return joinPath(folders_.personalFolder, chosen_);
}

// Replaces the message, its failure flag and its mend in one step, and signals even when nothing
// differs. An empty text clears the message.
void WordsController::tell(const QString& text, bool failure, Mend mend)
{
    message_ = text;
    failure_ = failure;
    mend_ = mend;
    emit messageChanged();
}

// Clears the message only when it asked for this very mend. A message told with Mend::Nothing
// never matches, so it stays until the next tell().
void WordsController::mended(Mend mend)
{
    if (mend_ == mend && mend != Mend::Nothing)
        tell({}, false);
}

// The name is only tried, not kept. Any non-empty word mends "type a word". A usable one also
// mends "type another word"; an unusable one keeps that refusal on show.
void WordsController::wordTyped(const WordSplit& split)
{
    if (split.word.empty())
        return;
    mended(Mend::TypeAWord);
    try {
        pictureNameForWord(hyphenated(split));
        mended(Mend::TypeAnotherWord);
    } catch (const EWordNotUsable&) {
        // Still refused: the message still holds.
    }
}

// Signals only on a real change. choose() writes chosen_ directly, so the teacher's own choice is
// not echoed back.
void WordsController::setChosen(const std::string& name)
{
    if (name == chosen_)
        return;
    chosen_ = name;
    emit chosenChanged();
}

// listing_ keeps checking() true until takeListing() runs. editsSinceListing_ is reset so
// takeListing() can tell whether an edit came after this request.
void WordsController::refresh()
{
    listing_ = true;
    editsSinceListing_ = 0;
    worker_.list(folders_.programFolder, folders_.personalFolder, folders_.language);
    // The worker dropped the checks it had waiting.
    words_.forgetAsked();
}

// `before` is taken before words_ changes, so compare() can signal only what the listing changed.
// Checks from a full listing go Later, while those from an edit go Next and overtake them.
void WordsController::takeListing(const ListedFolders& listing)
{
    listing_ = false;
    const WordLists before = words_.lists();
    ListedFolders current = listing;
    // An edit since the listing was asked for left the personal folder as
    // it is now; reading it again costs no picture.
    if (editsSinceListing_ > 0)
        current.personal = listPersonalFolder(folders_.personalFolder);
    std::vector<PictureCheck> toCheck = words_.takeListing(std::move(current));
    // Also runs when nothing was chosen, so after the first listing the pane shows Nothing unless
    // a photo is waiting.
    if (!listed(personalWords(), chosen_)) {
        setChosen({});
        showChosen();
    }
    compare(before);
    // The teacher's own words first: they are the ones to edit.
    std::stable_partition(toCheck.begin(), toCheck.end(), [](const PictureCheck& check) {
        return check.entry.folder == PictureSource::PersonalFolder;
    });
    // checksDone is emitted here when the listing left nothing to check, since no takeCheck() will
    // follow.
    worker_.check(std::move(toCheck), CatalogueWorker::Turn::Later);
    if (!checking())
        emit checksDone();
}

void WordsController::takeCheck(const PictureCheck& check)
{
    // A negative row means words_ did not take the check, so no signal goes out.
    const int row = words_.takeCheck(check);
    if (row < 0)
        return;
    emit wordChanged(check.entry.folder, row);
    if (!checking())
        emit checksDone();
}

// The counter makes a full listing still in flight read the personal folder again, instead of
// using the state from before this edit. Only the changed pictures come back to check, and they go
// Next.
void WordsController::relistPersonal(const std::string& chosen)
{
    ++editsSinceListing_;
    const WordLists before = words_.lists();
    std::vector<PictureCheck> toCheck = words_.takePersonalListing(listPersonalFolder(folders_.personalFolder));
    setChosen(listed(personalWords(), chosen) ? chosen : std::string());
    compare(before);
    worker_.check(std::move(toCheck), CatalogueWorker::Turn::Next);
}

// For each list, changeBetween decides between a whole redraw and single rows. The personal list
// is compared before the shipped one.
void WordsController::compare(const WordLists& before)
{
    const auto compareList = [this](const std::vector<ListedWord>& was, const std::vector<ListedWord>& now,
                                    PictureSource folder) {
        const ListChange change = changeBetween(was, now);
        if (change.whole)
            emit listChanged(folder);
        for (int row : change.rows)
            emit wordChanged(folder, row);
    };
    compareList(before.personal, personalWords(), PictureSource::PersonalFolder);
    compareList(before.shipped, shippedWords(), PictureSource::ProgramFolder);
}

// An empty name clears the choice but does not mend a "choose a word" message.
void WordsController::choose(const std::string& name)
{
    chosen_ = name;
    if (!name.empty())
        mended(Mend::ChooseAWord);
    showChosen();
}

// While photos wait, the first of them keeps the pane. Bumping the ticket makes takePreview() drop
// any picture still coming for an earlier word. savedPicture_ stays null until the new one
// arrives.
void WordsController::showChosen()
{
    if (!waiting_.empty())
        return;
    savedPicture_ = {};
    // A picture asked for before is no longer wanted.
    ++previewTicket_;
    if (chosen_.empty()) {
        content_ = EditorContent::Nothing;
    } else {
        content_ = EditorContent::SavedWord;
        worker_.preview(savedPath(), previewSide_, previewTicket_);
    }
    emit editorChanged();
}

void WordsController::takePreview(std::uint64_t ticket, const QImage& picture)
{
    // A stale ticket, or a pane that has since moved to a photo or to nothing, drops the picture.
    if (ticket != previewTicket_ || content_ != EditorContent::SavedWord)
        return;
    savedPicture_ = picture;
    emit savedPictureChanged();
}

void WordsController::showNext()
{
    if (waiting_.empty()) {
        showChosen();
        return;
    }
    content_ = EditorContent::NewPhoto;
    emit editorChanged();
    emit wordWanted();
}

// Duplicates are matched by canonical path, so two spellings of one file count once. A missing
// file has an empty canonical path and never matches, so readWaitingPhoto reports it. The same
// word from two photos is only warned about: both still wait.
void WordsController::addPictureFiles(const QStringList& paths)
{
    QStringList problems;
    std::vector<WaitingPhoto> photos;
    const auto alreadyWaiting = [&](const QString& path) {
        const QString file = QFileInfo(path).canonicalFilePath();
        const auto same = [&](const WaitingPhoto& other) {
            return !file.isEmpty() && QFileInfo(other.path).canonicalFilePath() == file;
        };
        return std::any_of(waiting_.begin(), waiting_.end(), same) || std::any_of(photos.begin(), photos.end(), same);
    };
    for (const QString& path : paths) {
        // A photo given twice waits once: it is one word.
        if (alreadyWaiting(path))
            continue;
        std::optional<WaitingPhoto> photo = readWaitingPhoto(path, folders_.language, problems);
        if (!photo)
            continue;
        const auto sameWord = [&](const WaitingPhoto& other) {
            // An empty name means the photo gave no word yet, so it clashes with nothing.
            if (!photo->name.empty() && other.name == photo->name)
                problems << tr("«%1» e «%2» danno la stessa parola «%3»: cambia la parola di una delle due, "
                               "altrimenti la seconda chiederà di sostituire la prima.")
                                .arg(QFileInfo(other.path).fileName(), QFileInfo(path).fileName(), photo->word);
        };
        std::for_each(waiting_.begin(), waiting_.end(), sameWord);
        std::for_each(photos.begin(), photos.end(), sameWord);
        photos.push_back(std::move(*photo));
    }
    // Problems win over the instruction, which is shown only when some photo waits. wait() runs
    // even with no new photos.
    if (!problems.isEmpty())
        tell(problems.join("\n"), true);
    else if (!photos.empty() || !waiting_.empty())
        tell(tr("Scrivi la parola di ogni foto, controlla la sillaba e premi Salva."), false);
    // With no new photos and none waiting, this leads through showNext() to showChosen().
    wait(std::move(photos));
}

void WordsController::wait(std::vector<WaitingPhoto> photos)
{
    // Read before appending: if a photo was already on show it stays there, and only the count
    // changes.
    const bool wasShowingPhoto = !waiting_.empty();
    for (WaitingPhoto& photo : photos)
        waiting_.push_back(std::move(photo));
    if (wasShowingPhoto)
        emit waitingChanged();
    else
        showNext();
}

void WordsController::addPictureFolder(const QString& folder)
{
    PhotoFolderAdded added = addPhotoFolder(folder, folders_.personalFolder, folders_.language);
    // A folder without photos changes nothing and records no edit.
    if (!added.anyPhoto) {
        tell(tr("Nessuna foto in questa cartella."), true);
        return;
    }
    if (!added.saved.isEmpty()) {
        // Every photo saved from the folder shares added.before, so one undo takes them all back.
        record(EditKind::FolderAdded, chosen_, chosen_, *added.before);
        relistPersonal(chosen_);
    }
    QStringList told;
    if (!added.saved.isEmpty())
        told << tr("Salvate dalla cartella: %1.").arg(added.saved.join(", "));
    if (!added.toName.empty())
        told << tr("Foto che aspettano la loro parola: %1. Scrivi la parola di ognuna e premi Salva.")
                    .arg(added.toName.size());
    told << added.problems;
    // All parts go in one message, marked as a failure only when some photo gave a problem.
    tell(told.join("\n"), !added.problems.isEmpty());
    wait(std::move(added.toName));
}

std::string WordsController::nameFor(const WordSplit& split)
{
    try {
        return pictureNameForWord(hyphenated(split));
    } catch (const EWordNotUsable& why) {
        tell(tr("Questa parola non può dare il nome a un'immagine: %1").arg(reasonText(why)), true,
             Mend::TypeAnotherWord);
        return {};
    }
}

bool WordsController::attempt(const std::function<void()>& edit,
                              const std::function<QString(const std::exception&)>& failureText)
{
    try {
        edit();
        return true;
    } catch (const std::exception& error) {
        tell(failureText(error), true);
        return false;
    }
}

// Example: a save onto a taken name first throws EFileExists under Refuse. A "no" ends as Declined
// with files untouched; a "yes" runs the edit again with Replace. An exception from either run is
// told by attempt() and gives Failed.
WordsController::Outcome WordsController::editReplacing(const std::function<void(ExistingFile)>& edit,
                                                        const QString& question, const QString& declined,
                                                        const QString& failure)
{
    Outcome outcome = Outcome::Done;
    const bool ran = attempt(
        [&] {
            try {
                edit(ExistingFile::Refuse);
            } catch (const EFileExists&) {
                if (!asker_(question)) {
                    outcome = Outcome::Declined;
                    return;
                }
                edit(ExistingFile::Replace);
            }
        },
        [&](const std::exception& error) { return failure.arg(reasonText(error)); });
    if (!ran)
        return Outcome::Failed;
    if (outcome == Outcome::Declined)
        tell(declined, false);
    return outcome;
}

void WordsController::save(const WordSplit& split)
{
    // A copy: a listing that comes while the teacher is asked may change the choice.
    const std::string chosen = chosen_;
    if (!waiting_.empty()) {
        saveNewPhoto(split);
        return;
    }
    if (chosen.empty())
        return;
    if (chosenConvertible()) {
        // The name is checked before converting, so an unusable word leaves the picture as it was.
        const std::string to = nameFor(split);
        if (to.empty())
            return;
        QStringList failed;
        // Converted on its own, one undoable edit. A rename that follows is a second edit with its
        // own undo.
        if (convert({chosen}, failed) == 0) {
            tell(tr("Immagine non convertita, il file è com'era: %1").arg(failed.join(" ")), true);
            return;
        }
        relistPersonal(chosen);
        showChosen();
        const QString converted = tr("Ora «%1» è una JPEG: il gioco la mostra.").arg(wordOf(chosen));
        if (to == chosen) {
            tell(converted, false);
            return;
        }
        // renameSavedWord tells its own outcome. On success the conversion note goes in front of
        // it; on failure only the failure stays.
        renameSavedWord(chosen, split);
        if (!failure_)
            tell(converted + " " + message_, false);
        return;
    }
    renameSavedWord(chosen, split);
}

bool WordsController::canConvert() const
{
    return std::any_of(personalWords().begin(), personalWords().end(),
                       [](const ListedWord& word) { return word.convertible; });
}

// False when nothing is chosen or the chosen name is no longer listed.
bool WordsController::chosenConvertible() const
{
    const auto word = std::find_if(personalWords().begin(), personalWords().end(),
                                   [this](const ListedWord& listed) { return listed.name == chosen_; });
    return word != personalWords().end() && word->convertible;
}

int WordsController::convert(const std::vector<std::string>& names, QStringList& failed)
{
    std::vector<std::string> paths;
    for (const std::string& name : names)
        paths.push_back(joinPath(folders_.personalFolder, name));
    std::optional<FileSnapshot> snapshot;
    try {
        // Every file is read before any is converted; if one cannot be read, nothing is converted
        // and 0 is returned.
        snapshot.emplace(paths);
    } catch (const std::exception& error) {
        failed << reasonText(error);
        return 0;
    }
    // A failure on one picture does not stop the others. All that succeed share one record, so one
    // undo restores them together.
    int converted = 0;
    for (std::size_t i = 0; i < names.size(); ++i) {
        try {
            convertWordPicture(paths[i]);
            ++converted;
        } catch (const std::exception& error) {
            failed << tr("«%1»: %2").arg(wordOf(names[i]), reasonText(error));
        }
    }
    if (converted > 0)
        record(EditKind::Converted, chosen_, chosen_, *snapshot);
    return converted;
}

void WordsController::convertPictures()
{
    std::vector<std::string> names;
    for (const ListedWord& word : personalWords()) {
        if (word.convertible)
            names.push_back(word.name);
    }
    if (names.empty()) {
        tell(tr("Nessuna immagine da convertire."), false);
        return;
    }
    QStringList failed;
    const int converted = convert(names, failed);
    // Relists even when every conversion failed, so the lists show the folder as it is.
    relistPersonal(chosen_);
    showChosen();
    QStringList words;
    for (const std::string& name : names)
        words << wordOf(name);
    // With no failures, one conversion means names held a single word.
    if (failed.isEmpty() && converted == 1)
        tell(tr("Ora «%1» è una JPEG: il gioco la mostra.").arg(words.front()), false);
    else if (failed.isEmpty())
        tell(tr("Ora sono JPEG e il gioco le mostra: %1.").arg(words.join(", ")), false);
    else
        tell(tr("Non tutte le immagini sono state convertite; quelle non convertite sono rimaste com'erano. %1")
                 .arg(failed.join("\n")),
             true);
}

void WordsController::saveNewPhoto(const WordSplit& split)
{
    // The message is tied to TypeAWord, so wordTyped() clears it as soon as a word is typed.
    if (split.word.empty()) {
        tell(tr("Scrivi la parola prima di salvare."), true, Mend::TypeAWord);
        emit wordWanted();
        return;
    }
    const std::string name = nameFor(split);
    if (name.empty())
        return;
    // A copy, since the photo leaves waiting_ before it is recorded.
    const WaitingPhoto photo = waiting_.front();
    // Checked before the edit, so the record names the word a replacement overwrote; an empty
    // `before` means the name was free.
    const bool taken = pathExists(joinPath(folders_.personalFolder, name));
    std::optional<FileSnapshot> snapshot;
    AddedWordPicture added;
    const Outcome outcome = editReplacing(
        [&](ExistingFile existing) {
            // Snapshot only on the first run: a replacing second run must not overwrite the state
            // taken before any change.
            if (!snapshot)
                snapshot.emplace(filesOf(name));
            added = addWordPicture(localPath(photo.path), hyphenated(split), folders_.personalFolder, existing,
                                   folders_.language);
        },
        tr("Esiste già una parola «%1». Vuoi sostituire la sua immagine con questa foto?").arg(wordOf(name)),
        tr("Non salvata: «%1» resta com'era.").arg(wordOf(name)), tr("Parola non salvata, nessun file è cambiato: %1"));
    if (outcome != Outcome::Done)
        return;
    // The photo goes into the record so an undo puts it back waiting.
    record(EditKind::Saved, taken ? name : std::string(), added.name, *snapshot, {photo});
    waiting_.pop_front();
    relistPersonal(added.name);
    tell(tr("Salvata «%1» tra le tue parole.").arg(wordOf(added.name)), false);
    showNext();
}

void WordsController::renameSavedWord(const std::string& from, const WordSplit& split)
{
    const std::string to = nameFor(split);
    if (to.empty())
        return;
    if (to == from) {
        tell(tr("Nessuna modifica da salvare."), false);
        return;
    }
    // The target's files are kept too, so undoing a replacement brings back the word that was
    // overwritten.
    std::vector<std::string> paths = filesOf(from);
    for (std::string& path : filesOf(to))
        paths.push_back(std::move(path));
    std::optional<FileSnapshot> snapshot;
    const Outcome outcome = editReplacing(
        [&](ExistingFile existing) {
            if (!snapshot)
                snapshot.emplace(paths);
            renameWord(folders_.personalFolder, from, to, existing);
        },
        withWords(tr("Esiste già una parola «%1». Vuoi sostituirla con «%2»?"), to, from),
        tr("Non rinominata: le due parole restano com'erano."),
        tr("Parola non rinominata, nessun file è cambiato: %1"));
    if (outcome == Outcome::Done)
        record(EditKind::Renamed, from, to, *snapshot);
    if (outcome != Outcome::Done)
        return;
    relistPersonal(to);
    showChosen();
    tell(withWords(tr("«%1» ora si chiama «%2»."), from, to), false);
}

void WordsController::skipPhoto()
{
    if (waiting_.empty())
        return;
    tell(tr("Foto tralasciata: %1").arg(QFileInfo(waiting_.front().path).fileName()), false);
    // No files change, so undoing it only puts the photo back at the front of waiting_;
    // showUndoneOrRedone() does nothing for an edit without files.
    history_.record({EditKind::PhotoSkipped, folders_.personalFolder, {}, {}, {}, {waiting_.front()}});
    waiting_.pop_front();
    showNext();
}

void WordsController::removeShown()
{
    if (content_ == EditorContent::NewPhoto) {
        skipPhoto();
        return;
    }
    const std::string name = chosen_;
    if (name.empty()) {
        tell(tr("Scegli prima una delle tue parole."), true, Mend::ChooseAWord);
        return;
    }
    std::optional<FileSnapshot> snapshot;
    const bool removed = attempt(
        [&] {
            // The snapshot is taken inside the attempt, so an unreadable file fails the removal
            // before anything is deleted.
            snapshot.emplace(filesOf(name));
            removeWord(folders_.personalFolder, name);
        },
        [](const std::exception& error) {
            return tr("Parola non rimossa, nessun file è cambiato: %1").arg(reasonText(error));
        });
    if (!removed)
        return;
    record(EditKind::Removed, name, {}, *snapshot);
    relistPersonal(name);
    showChosen();
    tell(tr("Rimossa «%1». Ctrl+Z la rimette.").arg(wordOf(name)), false);
}

void WordsController::voiceChanging(const std::string& voicePath)
{
    voiceBefore_.reset();
    try {
        // An unreadable voice leaves voiceBefore_ empty, so voiceChanged() records nothing.
        voiceBefore_.emplace(std::vector<std::string>{voicePath});
    } catch (const std::exception&) {
        // A voice that cannot be read is changed all the same, not undoably.
    }
}

void WordsController::voiceChanged()
{
    if (voiceBefore_)
        record(EditKind::VoiceChanged, chosen_, chosen_, *voiceBefore_);
    // Cleared so a second voiceChanged() without a new voiceChanging() records nothing.
    voiceBefore_.reset();
}

std::vector<std::string> WordsController::filesOf(const std::string& name) const
{
    const std::string picture = joinPath(folders_.personalFolder, name);
    return {picture, voiceFileFor(picture)};
}

void WordsController::record(EditKind kind, const std::string& before, const std::string& after,
                             const FileSnapshot& snapshot, std::vector<WaitingPhoto> photos)
{
    try {
        // A snapshot whose changes cannot be read, or a history that refuses the edit, leaves the
        // change made but not undoable.
        history_.record({kind, folders_.personalFolder, before, after, snapshot.changes(), std::move(photos)});
    } catch (const std::exception&) {
        // The change is made and told; it cannot be undone, as before there was undo.
    }
}

void WordsController::undo()
{
    const WordEdit* edit = history_.toUndo();
    if (edit == nullptr) {
        tell(tr("Non c'è nessuna modifica da annullare."), false);
        return;
    }
    // The history moves back only after the files are restored. A failed restore keeps the edit to
    // undo and tells why.
    if (!attempt([&] { applyChanges(edit->files, ChangeDirection::Undo); },
                 [&](const std::exception& error) { return EditTexts::notDone(*edit, error, ChangeDirection::Undo); }))
        return;
    // Copied before undone(), so nothing after reads the edit through the pointer the history
    // handed out.
    const WordEdit undone = *edit;
    history_.undone();
    const bool frontChanges = !undone.photos.empty();
    // Pushed in reverse so the photos come back at the front in their recorded order, the first
    // one on show.
    for (auto photo = undone.photos.rbegin(); photo != undone.photos.rend(); ++photo)
        waiting_.push_front(*photo);
    // `before` is the name the edit replaced or removed. When empty, as for a photo saved under a
    // free name, the current choice is kept if it is still listed.
    showUndoneOrRedone(undone, undone.before);
    if (frontChanges)
        showNext();
    tell(EditTexts::undone(undone), false);
}

void WordsController::redo()
{
    const WordEdit* edit = history_.toRedo();
    if (edit == nullptr) {
        tell(tr("Non c'è nessuna modifica da rifare."), false);
        return;
    }
    if (!attempt([&] { applyChanges(edit->files, ChangeDirection::Redo); },
                 [&](const std::exception& error) { return EditTexts::notDone(*edit, error, ChangeDirection::Redo); }))
        return;
    const WordEdit redone = *edit;
    history_.redone();
    bool frontChanges = false;
    // Photos are matched by path. Only removing the one on show changes the pane; otherwise only
    // the count changes.
    for (const WaitingPhoto& photo : redone.photos) {
        const auto waiting = std::find_if(waiting_.begin(), waiting_.end(),
                                          [&](const WaitingPhoto& other) { return other.path == photo.path; });
        if (waiting == waiting_.end())
            continue;
        frontChanges = frontChanges || waiting == waiting_.begin();
        waiting_.erase(waiting);
    }
    showUndoneOrRedone(redone, redone.after);
    if (frontChanges)
        showNext();
    else if (!redone.photos.empty())
        emit waitingChanged();
    tell(EditTexts::redone(redone), false);
}

void WordsController::showUndoneOrRedone(const WordEdit& edit, const std::string& name)
{
    // A change made to another language's words leaves these as they are.
    if (edit.files.empty() || edit.folder != folders_.personalFolder)
        return;
    // An empty name keeps the current choice, provided relistPersonal still finds it.
    relistPersonal(name.empty() ? chosen_ : name);
    showChosen();
}

bool WordsController::renameChosen()
{
    if (!waiting_.empty()) {
        tell(tr("Salva o tralascia prima le foto nuove."), true);
        return false;
    }
    if (chosen_.empty()) {
        tell(tr("Scegli prima una delle tue parole."), true, Mend::ChooseAWord);
        return false;
    }
    tell(tr("Cambia la parola o sposta la sillaba, poi premi Salva."), false);
    return true;
}
