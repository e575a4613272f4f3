// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the keyboard focus stands for the language flag. The stripes are
// drawn on the board and cannot take the focus themselves, so this widget
// lies over them, a few pixels larger, lets the mouse through to the board
// and draws the focus outline around the three stripes.

#include <QList>
#include <QWidget>

class FlagStripe;

class FlagFocus : public QWidget {
    Q_OBJECT

public:
    // REQUIRES: the stripes outlive this widget.
    FlagFocus(QList<FlagStripe*> stripes, QWidget* board);

    // The stripes' bounds together, on the board.
    QRect flagBounds() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void followStripes();

    QList<FlagStripe*> stripes_;
};
