// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/FeedbackAnimations.h"

#include "app/Board.h"
#include "app/BoardControls.h"
#include "app/Celebration.h"
#include "app/GlowOverlay.h"
#include "app/Panel.h"
#include "app/ReturningTile.h"
#include "game/Game.h"

#include <QEvent>
#include <algorithm>

namespace {

const GlowOverlay::Look kRightGlow{QColor(90, 210, 90), 500, GlowOverlay::Shape::Flash};
const GlowOverlay::Look kWrongFlash{QColor(255, 170, 90), 400, GlowOverlay::Shape::Flash};
const GlowOverlay::Look kHintPulse{QColor(255, 176, 0), 1100, GlowOverlay::Shape::Pulse, 2};

} // namespace

FeedbackAnimations::FeedbackAnimations(const BoardControls& controls, const Game& game, QObject* parent)
    : QObject(parent), controls_(controls), game_(game)
{
    // Each overlay takes the control's size once, when it starts, so after the board is resized a
    // running one would sit in the wrong place; the resize ends them all instead.
    controls_.board()->installEventFilter(this);
}

void FeedbackAnimations::dealt()
{
    // A new deal also ends a celebration still running from the game before.
    finishAll();
    // Misses are counted per game, so a new deal starts every row's tally over.
    misses_.clear();
}

void FeedbackAnimations::tileTaken(int, const std::string&)
{
    // Taking a tile is a new move, so the last move's glow, flash or returning tile ends here.
    finishMoveFeedback();
}

void FeedbackAnimations::rightDrop(int row, int, const std::string&, const std::string&)
{
    finishMoveFeedback();
    // The glow is a child of the slot and deletes itself when its animation finishes, which
    // empties its QPointer in moveFeedback_.
    keep(GlowOverlay::start(controls_.slot(row), kRightGlow));
}

void FeedbackAnimations::wrongDrop(int row, int tile)
{
    finishMoveFeedback();
    keep(ReturningTile::start(controls_.board(), controls_.tile(tile), controls_.slot(row)));
    keep(GlowOverlay::start(controls_.slot(row), kWrongFlash));
    // The hint pulse starts only when the tally reports this miss; on other misses only the flash
    // and the returning tile show.
    if (!misses_.countMiss(row))
        return;
    // When the game names no tile that completes the row, no pulse is shown.
    if (const auto completing = game_.tileCompleting(row))
        keep(GlowOverlay::start(controls_.tile(*completing), kHintPulse));
}

void FeedbackAnimations::gameWon()
{
    // Deleting the running celebration before starting another keeps one on the picture at most;
    // deleting a null QPointer does nothing.
    delete celebration_;
    celebration_ = Celebration::start(controls_.pictureFrame());
}

void FeedbackAnimations::finishAll()
{
    finishMoveFeedback();
    // Deleting through the QPointer leaves celebration_ null, so isAnimating then reports false.
    delete celebration_;
}

void FeedbackAnimations::finishMoveFeedback()
{
    // An effect that has already finished and deleted itself leaves a null pointer here, and
    // deleting null does nothing.
    for (const QPointer<QWidget>& effect : std::as_const(moveFeedback_))
        delete effect.data();
    moveFeedback_.clear();
}

bool FeedbackAnimations::isAnimating() const
{
    if (celebration_)
        return true;
    // Entries whose effect has finished are null and do not count as animating.
    return std::any_of(moveFeedback_.cbegin(), moveFeedback_.cend(),
                       [](const QPointer<QWidget>& effect) { return !effect.isNull(); });
}

void FeedbackAnimations::keep(QWidget* effect)
{
    // Finished effects are pruned on each addition, so the list does not grow over a long game.
    moveFeedback_.removeIf([](const QPointer<QWidget>& kept) { return kept.isNull(); });
    moveFeedback_.append(effect);
}

bool FeedbackAnimations::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == controls_.board() && event->type() == QEvent::Resize)
        finishAll();
    // The event is never consumed, so the board still handles its own resize.
    return QObject::eventFilter(watched, event);
}
