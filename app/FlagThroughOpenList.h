// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// While the language list is dropped down, a press outside it only closes
// it: the platform keeps that press, and the release after it, from the
// board. A click that lands on a flag stripe is still a click on the flag,
// so this watches the open list and, when the press was on a stripe, runs
// the flag's handler at the release.

#include <QObject>
#include <functional>

class Board;
class QComboBox;

class FlagThroughOpenList : public QObject {
    Q_OBJECT

public:
    // REQUIRES: list and board outlive this.
    FlagThroughOpenList(QComboBox& list, Board& board, std::function<void()> flagReleased, QObject* parent);
    ~FlagThroughOpenList() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool pressOnStripe(const QEvent* event) const;

    QComboBox& list_;
    Board& board_;
    std::function<void()> flagReleased_;
    bool pressed_ = false;
};
