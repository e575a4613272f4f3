// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The real window Principale offscreen over a scratch program folder, driven
// by mouse events, with the deal's draws fixed and the error box replaced by
// a recorder. The folder starts with two good word pictures and the shipped
// language list; a case adds its bad input before the window opens.

#include "support/TestFiles.h"

#include <QPoint>
#include <memory>
#include <string>
#include <vector>

class Panel;
class QWidget;
class ScriptedRandom;
class TPrincipale;

class BoardUnderTest {
public:
    // Two real pictures of the shipped set, dealt to rows 1 and 2.
    static constexpr const char* kFirstWord = "nu-vola.jpg";
    static constexpr const char* kSecondWord = "den-te.jpg";

    BoardUnderTest();
    ~BoardUnderTest();
    BoardUnderTest(const BoardUnderTest&) = delete;
    BoardUnderTest& operator=(const BoardUnderTest&) = delete;

    const TempFolder& program() const { return program_; }
    // Where the game looks for a picture: the folder, "/immagini/", the name.
    std::string picturePath(const std::string& name) const;

    // Creates and shows the window; the catalogue is listed now.
    void open();
    TPrincipale& window() const { return *window_; }
    Panel* panel(int number) const;
    std::string caption(int number) const;

    // Deals the catalogue words named, to rows 1, 2, ... (the rest of the ten
    // rows get the first word), with the first tile shuffle.
    void deal(std::vector<std::string> rowWords);
    // A click on the play panel with nothing drawn: for an empty catalogue.
    void dealFromEmptyCatalogue();
    // The mouse moves over the rest panel of a row, a new point each time.
    void hoverRow(int row);
    // A click on the first stripe of the flag.
    void clickFlag();
    // Picks an entry of the open language list with the mouse.
    void pickLanguage(const std::string& entry);

    // What the error box said, each message as the user reads it.
    const std::vector<std::string>& messages() const { return messages_; }

private:
    TempFolder program_;
    std::unique_ptr<TPrincipale> window_;
    ScriptedRandom* random_ = nullptr;
    std::vector<std::string> messages_;
    int hoverStep_ = 0;
};
