// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/HearAgain.h"

#include "app/Board.h"
#include "app/BoardControls.h"
#include "app/JPEGImage.h"
#include "app/Panel.h"
#include "app/TilePlacement.h"
#include "game/Game.h"

#include <QApplication>
#include <QEnterEvent>
#include <QMouseEvent>

HearAgain::HearAgain(const BoardControls& controls, Game& game, const TilePlacement& placement, Voice voice)
    : controls_(controls), game_(game), placement_(placement), voice_(std::move(voice))
{
    // Registering as a game listener is what keeps rowOnShow_ current through dealt and
    // previewShown; the destructor removes it again.
    game_.addListener(*this);
    // The gaps between the panels are the board's: moves there tell that
    // the pointer left a row.
    controls_.board()->setMouseTracking(true);
    // An application-wide filter sees every object's events before the object does, so presses,
    // releases and entries on any child of the board reach eventFilter without one filter per
    // control.
    qApp->installEventFilter(this);
}

HearAgain::~HearAgain()
{
    qApp->removeEventFilter(this);
    game_.removeListener(*this);
}

bool HearAgain::eventFilter(QObject* watched, QEvent* event)
{
    auto* widget = qobject_cast<QWidget*>(watched);
    // Non-widgets and widgets in other windows, such as dialogs, are ignored.
    if (!widget || widget->window() != controls_.board()->window())
        return false;
    switch (event->type()) {
    case QEvent::Enter:
        // Enter comes for each widget the pointer goes into, board children included, while moves
        // are used only from the board itself, that is from the gaps between panels.
        pointerAt(widget, static_cast<QEnterEvent*>(event)->position().toPoint());
        break;
    case QEvent::MouseMove:
        if (widget == controls_.board())
            pointerAt(widget, static_cast<QMouseEvent*>(event)->position().toPoint());
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease: {
        // A press or release that no widget takes travels on to the
        // parents as a copy with the same time: the first is the one.
        auto* mouse = static_cast<QMouseEvent*>(event);
        const bool press = event->type() == QEvent::MouseButtonPress;
        quint64& last = press ? lastPress_ : lastRelease_;
        // Only the left button counts, and a copy of an event already seen, with the same
        // timestamp, is skipped, so only the first widget that gets it is taken as the one pressed
        // or released.
        if (mouse->button() != Qt::LeftButton || mouse->timestamp() == last)
            break;
        last = mouse->timestamp();
        if (press)
            pressed_ = placement_.isHolding() ? nullptr : widget;
        else {
            // A click needs press and release on the same widget, with the release still inside
            // it; pressed_ is a QPointer, so a widget destroyed in between never matches.
            if (widget == pressed_ && widget->rect().contains(mouse->position().toPoint()))
                clicked(widget);
            pressed_ = nullptr;
        }
        break;
    }
    default:
        break;
    }
    return false;
}

void HearAgain::pointerAt(const QWidget* widget, const QPoint& at)
{
    // Before the first deal rowOnShow_ is 0 and nothing is said.
    if (!rowOnShow_)
        return;
    Board* board = controls_.board();
    if (widget != board && !board->isAncestorOf(widget))
        return;
    // Slot and rest panel with the gap between them are one row: crossing
    // the gap is no leaving.
    const QRect row = controls_.slot(rowOnShow_)->geometry().united(controls_.restPanel(rowOnShow_)->geometry());
    // rowLeft is called on every enter or board move outside the row, not once per leaving.
    if (!row.contains(widget->mapTo(board, at)))
        voice_.rowLeft();
}

void HearAgain::clicked(const QWidget* widget)
{
    const std::string word = wordAskedBy(widget);
    if (!word.empty())
        voice_.sayWord(word);
}

std::string HearAgain::wordAskedBy(const QWidget* widget) const
{
    if (!rowOnShow_)
        return {};
    const auto& state = game_.state();
    for (int row = 1; row <= kRowCount; ++row) {
        const auto entry = static_cast<std::size_t>(row - 1);
        if (widget == controls_.slot(row))
            return state.rowCompleted[entry] ? state.words[entry] : std::string();
        if (widget == controls_.restPanel(row))
            return state.words[static_cast<std::size_t>(rowOnShow_ - 1)];
    }
    if (widget == controls_.wordLine() || widget == controls_.picture() || widget == controls_.pictureFrame())
        return state.words[static_cast<std::size_t>(rowOnShow_ - 1)];
    return {};
}
