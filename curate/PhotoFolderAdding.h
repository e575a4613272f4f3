// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A folder of photos added to the teacher's words at once: each photo whose
// file name reads as a word the teacher has not got yet is saved under it;
// the others wait for the teacher to type their word. Nothing is replaced
// unasked.

#include "curate/FileChanges.h"
#include "curate/WaitingPhoto.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <string>
#include <vector>

struct PhotoFolderAdded {
    bool anyPhoto = false; // whether the folder holds a photo at all
    QStringList saved;     // the words saved
    // The photos left for their word, in the order of their file names.
    std::vector<WaitingPhoto> toName;
    // Each photo not read or not saved, and why, in the editor's language.
    QStringList problems;
    // The files the words saved took, as they were before: the change to undo.
    std::optional<FileSnapshot> before;
};

// The photos of folder, not of its sub-folders, into personalFolder as
// words of language.
PhotoFolderAdded addPhotoFolder(const QString& folder, const std::string& personalFolder, WordLanguage language);
