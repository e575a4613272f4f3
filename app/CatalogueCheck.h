#pragma once
// Checks a picture folder the way the game will use it: the catalogue in the
// game's order, each name taken apart by the game's rules, and each picture
// loaded by the game's own picture control. For people who curate pictures.

#include <QSize>
#include <string>
#include <vector>

enum class PictureOutcome {
    Shown,   // decodes; size holds its size
    Empty,   // an empty file: the game shows no picture and no message
    Fails,   // the game shows message in its error box
};

struct CatalogueEntry {
    std::string name;
    std::string firstSyllable;
    std::string rest;
    bool rowCanBeCompleted = false;
    PictureOutcome outcome = PictureOutcome::Fails;
    QSize size;
    std::string message;
};

// REQUIRES: a QApplication exists; programFolder ends with "/".
// Loads every picture with the board's settings, one at a time.
std::vector<CatalogueEntry> checkCatalogue(const std::string& programFolder);
