// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A word heard again whenever a child asks for it: pointing at a row again
// after the pointer left it, a click or tap on the word line, the picture
// or a rest panel (the word on show), or on a completed row's slot (that
// row's whole word). A click on a rest panel while a tile is held is a
// drop, not a question, and says nothing here.

#include "game/GameEvents.h"

#include <QObject>
#include <QPointer>
#include <functional>
#include <string>

class BoardControls;
class Game;
class QPoint;
class QWidget;
class TilePlacement;

class HearAgain : public QObject, public GameEvents {
    Q_OBJECT

public:
    struct Voice {
        // Speaks a Game word.
        std::function<void(const std::string& gameWord)> sayWord;
        // The pointer left the row whose word it made heard.
        std::function<void()> rowLeft;
    };

    // REQUIRES: everything given outlives this.
    HearAgain(const BoardControls& controls, Game& game, const TilePlacement& placement, Voice voice);
    ~HearAgain() override;

    void dealt() override { rowOnShow_ = 1; }
    void previewShown(int row, const std::string&) override { rowOnShow_ = row; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void pointerAt(const QWidget* widget, const QPoint& at);
    void clicked(const QWidget* widget);
    // The word a click on the widget asks for, or none.
    std::string wordAskedBy(const QWidget* widget) const;

    const BoardControls& controls_;
    Game& game_;
    const TilePlacement& placement_;
    Voice voice_;
    int rowOnShow_ = 0;
    // The press that may become a click, unless a tile was held at it.
    QPointer<QWidget> pressed_;
    quint64 lastPress_ = 0;
    quint64 lastRelease_ = 0;
};
