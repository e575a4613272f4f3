// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The word editor's rules, which its window only draws: the two lists, the
// word chosen, what the editor pane shows (a new photo waiting for its
// word, a saved word, or nothing), saving, renaming, removing and putting
// back a word, undoing and redoing every change since the editor opened,
// and the message that tells each outcome. Every failure is told and leaves
// the files as they were.
//
// The folders are listed and their pictures checked in the background
// (CatalogueWorker); an edit lists the personal folder again at once, which
// reads no picture, and only the pictures it changed are checked again.

#include "curate/CatalogueWorker.h"
#include "curate/CheckedWords.h"
#include "curate/EditHistory.h"
#include "curate/WaitingPhoto.h"
#include "curate/WordFiles.h"
#include "curate/WordSplit.h"

#include <QImage>
#include <QObject>
#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>

// One language's words: its picture folder in the program folder, shown
// read-only, and the teacher's folder of that language.
struct WordsFolders {
    std::string programFolder;  // ends with "/"
    std::string personalFolder; // the teacher's words; no "/" at the end
    WordLanguage language = WordLanguage::Italian;
};

// The folders of another language's words: the same program folder, and the
// personal folder of that language beside the given one.
WordsFolders wordsFoldersIn(const WordsFolders& folders, WordLanguage language);

enum class EditorContent {
    Nothing,
    NewPhoto,  // the first waiting photo
    SavedWord, // the chosen word, to rename or move its split
};

class WordsController : public QObject {
    Q_OBJECT
public:
    // Asks a yes-or-no question; true for yes.
    using Asker = std::function<bool(const QString& question)>;

    // Pictures come scaled to fit a square: thumbnailSide for the lists,
    // previewSide for the chosen word. Starts listing both folders;
    // listChanged() follows. history holds the changes to undo, and may
    // outlive the controller (another language's words shown in the same
    // window); by default the controller keeps its own.
    WordsController(WordsFolders folders, int thumbnailSide, int previewSide, Asker asker,
                    EditHistory* history = nullptr, QObject* parent = nullptr);

    // Each sorted by caption.
    const std::vector<ListedWord>& personalWords() const { return words_.lists().personal; }
    const std::vector<ListedWord>& shippedWords() const { return words_.lists().shipped; }
    // Whether the folders are being listed or some picture checked.
    bool checking() const { return listing_ || !words_.allChecked(); }

    // The chosen word of the personal list; empty when none is.
    const std::string& chosenName() const { return chosen_; }
    EditorContent editorContent() const { return content_; }
    // REQUIRES: editorContent() is NewPhoto.
    const WaitingPhoto& photoOnShow() const { return waiting_.front(); }
    int waitingPhotos() const { return static_cast<int>(waiting_.size()); }
    // The files of the photos waiting, the one on show first.
    QStringList waitingPhotoPaths() const;
    const WordsFolders& folders() const { return folders_; }
    WordLanguage language() const { return folders_.language; }
    // For a saved word: its picture as Qt's readers show it (null until it
    // is read, in the background, and when it cannot be), its split and path.
    const QImage& savedPicture() const { return savedPicture_; }
    WordSplit savedSplit() const;
    std::string savedPath() const;

    const QString& message() const { return message_; }
    bool messageIsFailure() const { return failure_; }

    // Remove acts on what the editor shows: the new photo, else the chosen word.
    bool canRemove() const { return content_ == EditorContent::NewPhoto || !chosen_.empty(); }
    bool canRename() const { return !chosen_.empty() && waiting_.empty(); }
    // Whether some of the teacher's pictures could be made JPEG for the game.
    bool canConvert() const;
    // Whether the chosen word's picture is such a one: Save converts it.
    bool chosenConvertible() const;
    bool canUndo() const { return history_.toUndo() != nullptr; }
    bool canRedo() const { return history_.toRedo() != nullptr; }

    // The teacher chose a word of the personal list (empty: none).
    void choose(const std::string& name);
    // The teacher changed the word or its split in the editor: a message
    // asking for a word, or refusing the one typed, goes once it is mended.
    void wordTyped(const WordSplit& split);
    // Each readable photo waits for its word; an unreadable one is told.
    void addPictureFiles(const QStringList& paths);
    // The photos of a folder (not its sub-folders) at once: each whose file
    // name reads as a word not yet among the teacher's is saved under it,
    // as one change to undo; the others wait for their word, one after
    // another, in the order of their names.
    void addPictureFolder(const QString& folder);
    // Saves the photo on show under the word and split given, or renames the
    // chosen word to them, first making its picture a JPEG when the game
    // cannot show it otherwise.
    void save(const WordSplit& split);
    // Makes a JPEG, under the same name, of each of the teacher's pictures
    // that the game cannot show and Qt can read; one change to undo.
    void convertPictures();
    void skipPhoto();
    // Puts aside the new photo on show, unsaved, or else removes the chosen
    // word: what the teacher sees is what goes.
    void removeShown();
    // The last change not undone is undone; a redo does again the last one
    // undone. Each tells what it did, or why it could not.
    void undo();
    void redo();
    // The voice of the word on show is about to be recorded or deleted
    // elsewhere, at voicePath; voiceChanged() says it was, and the change
    // joins the others to undo.
    void voiceChanging(const std::string& voicePath);
    void voiceChanged();
    // Returns whether the teacher may now edit the chosen word's name.
    bool renameChosen();
    // Lists both folders again.
    void refresh();

signals:
    // A list changed as a whole: draw it again, and the chosen word.
    void listChanged(PictureSource folder);
    // One word of a list changed in place.
    void wordChanged(PictureSource folder, int row);
    // An edit or a listing chose another word (choose() is not echoed).
    void chosenChanged();
    // What the editor pane shows changed.
    void editorChanged();
    // The saved word on show has its picture read.
    void savedPictureChanged();
    // Another photo came while one is on show.
    void waitingChanged();
    // The teacher is to type the word now.
    void wordWanted();
    void messageChanged();
    // Every picture listed has been checked.
    void checksDone();

private:
    // What the teacher can do to mend a failure told; once done, the
    // message goes by itself.
    enum class Mend {
        Nothing,      // no mending: the message stays until the next one
        TypeAWord,
        TypeAnotherWord,
        ChooseAWord,
    };
    void tell(const QString& text, bool failure, Mend mend = Mend::Nothing);
    // Takes the message away when what it asked for is done.
    void mended(Mend mend);
    void setChosen(const std::string& name);
    // The picture name a split gives; empty, with the reason told, when none.
    std::string nameFor(const WordSplit& split);
    // Runs an edit; on failure tells failureText(error) and returns false.
    bool attempt(const std::function<void()>& edit, const std::function<QString(const std::exception&)>& failureText);
    enum class Outcome {
        Done,
        Declined,
        Failed
    };
    // Runs an edit that refuses a taken name; when it is refused, asks
    // whether to replace and, for yes, runs it again replacing.
    Outcome editReplacing(const std::function<void(ExistingFile)>& edit, const QString& question,
                          const QString& declined, const QString& failure);

    // The photos wait for their word; the first shows unless one already does.
    void wait(std::vector<WaitingPhoto> photos);
    // The picture and voice paths of a word.
    std::vector<std::string> filesOf(const std::string& name) const;
    // Keeps a change made, to undo; one whose files cannot be read again
    // is not kept.
    void record(EditKind kind, const std::string& before, const std::string& after, const FileSnapshot& snapshot,
                std::vector<WaitingPhoto> photos = {});
    // The lists and the editor after an undo or a redo, choosing name.
    void showUndoneOrRedone(const WordEdit& edit, const std::string& name);

    // Converts the pictures of names; returns how many were, and tells the
    // failures in failed.
    int convert(const std::vector<std::string>& names, QStringList& failed);

    void saveNewPhoto(const WordSplit& split);
    void renameSavedWord(const std::string& from, const WordSplit& split);
    void showChosen();
    void showNext();
    // The personal folder listed again after an edit; chosen is the word
    // then chosen, if still there.
    void relistPersonal(const std::string& chosen);
    void takeListing(const ListedFolders& listing);
    void takeCheck(const PictureCheck& check);
    void takePreview(std::uint64_t ticket, const QImage& picture);
    // Tells which of the lists changed from before.
    void compare(const WordLists& before);

    WordsFolders folders_;
    Asker asker_;
    CheckedWords words_;
    CatalogueWorker worker_;
    int previewSide_;
    std::uint64_t previewTicket_ = 0;
    bool listing_ = false;
    int editsSinceListing_ = 0;

    std::deque<WaitingPhoto> waiting_;
    std::unique_ptr<EditHistory> ownHistory_;
    EditHistory& history_;
    // The voice file as it was before the change under way.
    std::optional<FileSnapshot> voiceBefore_;
    std::string chosen_;
    EditorContent content_ = EditorContent::Nothing;
    QImage savedPicture_;
    QString message_;
    bool failure_ = false;
    Mend mend_ = Mend::Nothing;
};
