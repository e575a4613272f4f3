// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The words the editor shows: the teacher's own, which can be changed, and
// the shipped ones, shown apart and read-only. Each one says why the game
// cannot deal or show it, by the judgement of quendo-pictures check
// (curate/CatalogueCheck.h), so the editor and the tool never disagree.

#include "curate/CatalogueCheck.h"

#include <QImage>
#include <string>
#include <vector>

enum class WordProblem {
    None,
    NeverDealt,      // its row could never be completed; detail says why
    NotShown,        // the game shows an error for its picture; detail says which
    EmptyPicture,    // the game shows no picture
    ReplacedByYours, // a shipped picture that a personal one of the same name replaces
};

struct ListedWord {
    std::string name;    // the picture's file name
    std::string path;    // where its picture is read from
    std::string caption; // "gat·to", "re"; the word key for a name never dealt
    WordProblem problem = WordProblem::None;
    // Why, as a code with its details, for a text in the reader's language.
    Failure detail;
    // Until its picture is read, a word is judged by its name alone and has
    // no thumbnail; once read, a null thumbnail means Qt cannot show it.
    bool pictureRead = true;
    QImage thumbnail;
    // Once read: the picture's format as Qt's readers find it ("png" for a
    // PNG named .jpg; empty when none can read it), and whether the game
    // would show it once made a JPEG (Qt reads what the game cannot).
    std::string format;
    bool convertible = false;
};

struct WordLists {
    // Each in the order of their captions, so a teacher finds a word.
    std::vector<ListedWord> personal;
    std::vector<ListedWord> shipped;
};

// REQUIRES: the report was made over these folders (checkCatalogue).
WordLists listWords(const CatalogueReport& report);

// One entry as listed; with pictureRead false, its outcome is not judged.
ListedWord listedWord(const CatalogueEntry& entry, bool pictureRead = true);
// Orders words by caption, keeping the listing's order among equal ones.
void sortByCaption(std::vector<ListedWord>& words);
