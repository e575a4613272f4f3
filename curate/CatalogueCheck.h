// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Checks the word pictures the way the game will use them: both picture
// folders, each name taken apart by the game's rules, whether the game deals
// it, and each picture read and decoded as the game's picture control does
// with the board's settings, so the messages are the game's own. For people
// who curate pictures; it needs no window.

#include "core/FailureCode.h"
#include "game/Catalogue.h"

#include <QSize>
#include <string>
#include <vector>

enum class PictureOutcome {
    Shown, // decodes; size holds its size
    Empty, // an empty file: the game shows no picture and no message
    Fails, // the game shows message in its error box
};

enum class WordStatus {
    Dealt,
    LeftOut,  // its row could never be completed; leftOutBecause says why
    Replaced, // a picture that a later folder's picture of the same name replaces
};

struct CatalogueEntry {
    std::string name;
    PictureSource folder = PictureSource::ProgramFolder;
    // Where this folder's copy of the name is; for a dealt name, exactly
    // where the game loads it from.
    std::string path;
    std::string firstSyllable;
    std::string rest;
    WordStatus status = WordStatus::Dealt;
    std::string leftOutBecause;
    FailureCode leftOutCode = FailureCode::Unspecified; // leftOutBecause as a code
    PictureOutcome outcome = PictureOutcome::Fails;
    QSize size;
    std::string message;
    // The failure as a code (core/FailureCode.h), for a message in the
    // user's language; message is the game's own, word for word.
    Failure failure;
};

struct CatalogueReport {
    // Every name of the program folder in its listing order, then every
    // name of the personal folder in its order.
    std::vector<CatalogueEntry> entries;
    int dealt = 0;
    int leftOut = 0;
    // Pictures of dealt words that the game could not show.
    int failing = 0;

    // Whether the game can deal and every name and picture is usable.
    bool allGood() const { return dealt > 0 && leftOut == 0 && failing == 0; }
};

// REQUIRES: programFolder ends with "/";
// personalFolder may be empty (none). Loads every picture with the board's
// settings, one at a time, from the path the game loads it from. language
// chooses the program folder's picture folder.
CatalogueReport checkCatalogue(const std::string& programFolder, const std::string& personalFolder,
                               WordLanguage language = WordLanguage::Italian);

// The two halves of the check, for a caller that reads the pictures later
// or elsewhere (the word editor, on a thread of its own).
//
// One folder's copy of a name judged by the name alone: its parts, status
// and path (sharedFolder names the folder of a SharedFolder copy); its
// picture is not read (outcome stays Fails, with no message).
// REQUIRES: the catalogue was made over these folders and their listings.
CatalogueEntry judgeName(const Catalogue& catalogue, const std::string& programFolder,
                         const std::string& personalFolder, const std::string& name, PictureSource folder,
                         WordLanguage language = WordLanguage::Italian, const std::string& sharedFolder = {});
// Reads and decodes the entry's picture from its path, as the picture
// control does with the board's settings; sets outcome, size and message.
// Safe on any thread.
void checkPicture(CatalogueEntry& entry);
