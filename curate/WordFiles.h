// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A word's files in a picture folder move together: its picture and, when
// there is one, its recorded voice beside it (voiceFileFor in
// core/PictureNames.h). Renaming and removing treat the pair as one, and a
// failure half-way puts back what had moved, so no word is left with
// another word's voice or loses its own.

#include "core/WholeFileWriter.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Renames the word's picture from -> to within folder, and its voice file
// with it. With Refuse, a taken name (picture or voice) throws EFileExists
// and nothing changes. With Replace, the word at "to" gives way: its picture,
// and its voice too, since a voice left behind would speak another word;
// they are set aside first and deleted only once the rename is done.
// Throws Exception "Cannot rename ..." on other failures, after putting
// back everything already moved.
void renameWord(const std::string& folder, const std::string& from, const std::string& to, ExistingFile existing);

// A removed word, held whole so that the removal can be undone.
struct RemovedWord {
    std::string name;
    std::vector<std::uint8_t> picture;
    std::optional<std::vector<std::uint8_t>> voice;
};

// Reads the word's files and then deletes them. When either cannot be read
// or deleted, what was deleted is written back and Exception says why.
RemovedWord removeWord(const std::string& folder, const std::string& name);

// Writes a removed word back, byte for byte (write then rename). A name
// taken since throws EFileExists; on any failure nothing of the word is left
// half restored, and the caller still holds it to try again.
void restoreWord(const std::string& folder, const RemovedWord& word);
