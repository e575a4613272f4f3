// SPDX-License-Identifier: GPL-3.0-or-later
#include "BareBoard.h"

#include "TinyJpeg.h"

#include "app/Board.h"
#include "app/BoardDesign.h"
#include "app/CaseCheckBox.h"
#include "app/FlagFocus.h"
#include "app/FlagStripe.h"
#include "app/JPEGImage.h"
#include "app/LanguageComboBox.h"
#include "app/Panel.h"

#include <QTest>

// folder_ is declared before screen_, so the scratch folder exists before ScreenBoard gets the
// lambda that maps a word to its picture there. game_ is built after screen_ and is handed it.
BareBoard::BareBoard(const std::vector<std::string>& words)
    : words_(words), screen_(*this, [this](const std::string& word) { return folder_.path() + word; }), game_(screen_)
{
    // Widths 8, 9, 10 and so on give each word's picture a different size.
    int width = 8;
    for (const std::string& word : words_)
        folder_.write(word, tinyJpeg(width++, 6, 200, 40, 40));
    game_.catalogue() = words_;
    // The script starts empty. The raw pointer kept after ownership moves to the game lets deal()
    // load draws later.
    auto random = std::make_unique<ScriptedRandom>(std::vector<int>{});
    random_ = random.get();
    game_.setRandomSource(std::move(random));

    // The controls the helpers reach, where the design puts them.
    board_ = new Board(kBoardDesignSize, &window_);
    for (const ControlDesign& design : boardDesign()) {
        QWidget* control = nullptr;
        if (design.kind == ControlKind::Panel) {
            auto* panel = new Panel(board_);
            if (design.role == ControlRole::GamePanel)
                panels_.at(panelNumber(design.panel) - 1) = panel;
            else if (design.role == ControlRole::ExitPanel)
                exit_ = panel;
            else
                frame_ = panel;
            control = panel;
        } else if (design.kind == ControlKind::Picture) {
            // The picture is made inside frame_, so its bounds are relative to that panel, and the
            // frame must come before it in the design.
            control = picture_ = new TJPEGImage(frame_);
        } else if (design.kind == ControlKind::CheckBox) {
            control = letterCase_ = new CaseCheckBox(board_);
            letterCase_->setChecked(true);
        } else if (design.kind == ControlKind::ComboBox) {
            control = languages_ = new LanguageComboBox(board_);
            languages_->hide();
        } else if (design.kind == ControlKind::Stripe && !stripe_) {
            stripe_ = new FlagStripe(design.name, design.bounds, design.color, board_);
            continue;
        } else {
            continue;
        }
        control->setGeometry(design.bounds);
        control->setEnabled(design.enabled);
    }
    flag_ = new FlagFocus({stripe_}, board_);
    window_.resize(kBoardDesignSize);
}

BareBoard::~BareBoard() = default;

void BareBoard::show()
{
    window_.show();
    window_.activateWindow();
    (void)QTest::qWaitForWindowActive(&window_);
}

// deal({2, 0}) scripts the draws 2, 0, 0: word 2 for row 1, word 0 for row 2, then shuffle 0.
void BareBoard::deal(const std::vector<int>& rowWords)
{
    std::vector<int> draws = rowWords;
    draws.push_back(0);
    random_->prepare(std::move(draws));
    game_.deal();
}
