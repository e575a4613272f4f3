// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The teacher's changes to the words since the editor opened, undone one at
// a time, newest first, and redone in turn. Each holds the files it changed
// before and after (curate/FileChanges.h), so a word removed long ago comes
// back whole. A new change drops what was undone and not redone.

#include "curate/FileChanges.h"
#include "curate/WaitingPhoto.h"

#include <string>
#include <vector>

enum class EditKind {
    Saved,        // a new photo saved as a word, maybe over one of that name
    Renamed,      // a word renamed, or its split moved
    Removed,      // a word's picture and voice
    PhotoSkipped, // a new photo put aside unsaved; no file changed
    VoiceChanged, // a word's voice recorded or deleted
    Converted,    // pictures the game could not show made into JPEG
    FolderAdded,  // the photos of a folder saved at once under their names
};

struct WordEdit {
    EditKind kind = EditKind::Saved;
    std::string folder; // the personal folder it changed
    // The picture names before and after; empty where there was none.
    std::string before;
    std::string after;
    std::vector<FileChange> files;
    // Photos that wait again once it is undone, and go once it is redone.
    std::vector<WaitingPhoto> photos;
};

class EditHistory {
public:
    void record(WordEdit edit);
    // The change an undo or a redo would take; nullptr when there is none.
    const WordEdit* toUndo() const { return done_.empty() ? nullptr : &done_.back(); }
    const WordEdit* toRedo() const { return undone_.empty() ? nullptr : &undone_.back(); }
    // The change toUndo() gave was undone: a redo takes it next.
    // REQUIRES: toUndo() is not nullptr.
    void undone();
    // REQUIRES: toRedo() is not nullptr.
    void redone();

private:
    std::vector<WordEdit> done_;
    std::vector<WordEdit> undone_;
};
