// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The board's controls as bare widgets on a plain window, with a game shown
// on them through ScreenBoard: what the window's helpers need, and nothing
// of the window itself (no catalogue, language choice, sound or bindings).
// Each test builds the helpers it tries on top of it.

#include "ScriptedRandom.h"
#include "TestFiles.h"

#include "app/BoardControls.h"
#include "app/ScreenBoard.h"
#include "app/WindowCommands.h"
#include "game/Game.h"

#include <QWidget>
#include <array>
#include <memory>
#include <string>
#include <vector>

class FlagStripe;

class BareBoard : public BoardControls {
public:
    // Every row is dealt one of these words, each with a picture of its own.
    explicit BareBoard(const std::vector<std::string>& words);
    ~BareBoard() override;

    Panel* panel(BoardPanel panel) const override { return panels_.at(panelNumber(panel) - 1); }
    Board* board() const override { return board_; }
    Panel* exitPanel() const override { return exit_; }
    Panel* pictureFrame() const override { return frame_; }
    TJPEGImage* picture() const override { return picture_; }
    CaseCheckBox* letterCaseBox() const override { return letterCase_; }
    FlagFocus* flagFocus() const override { return flag_; }
    LanguageComboBox* languageList() const override { return languages_; }

    QWidget& window() { return window_; }
    Game& game() { return game_; }
    void show();
    // Deals the words to the rows in order, the tiles by shuffle 0, which
    // puts row 1's syllable on tile 1.
    void deal(const std::vector<int>& rowWords);

private:
    TempFolder folder_;
    std::vector<std::string> words_;
    QWidget window_;
    Board* board_ = nullptr;
    std::array<Panel*, kPanelCount> panels_{};
    Panel* exit_ = nullptr;
    Panel* frame_ = nullptr;
    TJPEGImage* picture_ = nullptr;
    CaseCheckBox* letterCase_ = nullptr;
    FlagStripe* stripe_ = nullptr;
    FlagFocus* flag_ = nullptr;
    LanguageComboBox* languages_ = nullptr;
    ScreenBoard screen_;
    Game game_;
    ScriptedRandom* random_ = nullptr;
};

// Which of the window's actions were asked for, in order.
class RecordedCommands : public WindowCommands {
public:
    void deal() override { asked.push_back("deal"); }
    void quit() override { asked.push_back("quit"); }
    void openLanguageList() override { asked.push_back("languages"); }

    std::vector<std::string> asked;
};
