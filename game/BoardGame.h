#pragma once
// The game played on the board: the deal, the drop of a tile on a slot with
// the score, the picture preview of a row and the board's letter case. It
// works on the window's controls and keeps the Game words and the Score.
//
// Failures (a picture that cannot be shown) are exceptions and leave here
// at the failing step; the window's event entry points report them.

#include "game/DealDraws.h"
#include "game/RandomSource.h"

#include <memory>
#include <string>

class Panel;
class QObject;
class TPrincipale;

class BoardGame {
public:
    static constexpr int kFullScore = kRowCount;

    explicit BoardGame(TPrincipale& window);

    // Replaces the clock-seeded generator, so that a test can fix the deal.
    void setRandomSource(std::unique_ptr<RandomSource> random);

    const GameWords& gameWords() const { return gameWords_; }
    int score() const { return score_; }

    // A click on the play panel: deals ten words.
    void deal();
    // Whether a slot takes what is dragged over it: exactly panels.
    bool slotAccepts(QObject* dragged) const;
    // A tile dropped on the slot of row 1 ... 10.
    void drop(int row, QObject* dragged);
    // The mouse over the slot or rest panel of a row: shows that row's word.
    void preview(int row);
    // Brings the tiles, rest panels and word line to the check box's case.
    void applyLetterCase();

private:
    Panel* tile(int number) const;
    Panel* slot(int row) const;
    Panel* restPanel(int row) const;
    Panel* wordLine() const;
    Panel* scorePanel() const;
    Panel* playPanel() const;
    bool upperCaseChosen() const;
    void showPictureOf(const std::string& gameWord);
    void showFirstPictureOfDeal();
    void placeSyllablesOnTiles();

    TPrincipale& window_;
    std::unique_ptr<RandomSource> random_;
    GameWords gameWords_;
    int score_ = 0;
};
