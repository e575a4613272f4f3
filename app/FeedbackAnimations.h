// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a child sees happen on the board, on top of the game's own changes:
// a right drop makes its slot glow green; a wrong drop sends the tile's
// picture sliding home and flashes the slot a soft orange; a row missed
// twice in a game makes a tile that completes it pulse; a won game sets off
// a celebration over the picture.
//
// The animations only show. They change no caption, enablement or
// visibility, and never hold input up: the child's next move (taking a
// tile, a drop) ends the feedback of the last one at once, a deal ends
// everything, and so does a size change of the board, since the overlays
// take their places from the board when they start.

#include "game/GameEvents.h"
#include "game/MissTally.h"

#include <QList>
#include <QObject>
#include <QPointer>

class BoardControls;
class Celebration;
class Game;

class FeedbackAnimations : public QObject, public GameEvents {
    Q_OBJECT

public:
    // REQUIRES: controls and game outlive this; the controls exist.
    FeedbackAnimations(const BoardControls& controls, const Game& game, QObject* parent = nullptr);

    void dealt() override;
    void tileTaken(int tile, const std::string& syllable) override;
    void rightDrop(int row, int tile, const std::string& syllable, const std::string& gameWord) override;
    void wrongDrop(int row, int tile) override;
    void gameWon() override;

    // Ends every animation now; the board is left as the game left it.
    void finishAll();
    bool isAnimating() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Ends the feedback of the child's last move; the celebration stays.
    void finishMoveFeedback();
    void keep(QWidget* effect);

    const BoardControls& controls_;
    const Game& game_;
    MissTally misses_;
    QList<QPointer<QWidget>> moveFeedback_;
    QPointer<Celebration> celebration_;
};
