// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The child who plays, on the board: the picture and the name, in the free
// space under the word line. A click (or Space with the focus) asks who
// plays again. When the game cannot be recorded it says so here, in a small
// line under the name and in the tooltip, and nowhere else.

#include <QAbstractButton>
#include <QImage>

class PlayerBadge : public QAbstractButton {
    Q_OBJECT

public:
    explicit PlayerBadge(QWidget* parent = nullptr);

    void showChild(const QString& name, const QImage& picture);
    // Why the games are not recorded; empty when they are.
    void setNote(const QString& note);
    QString note() const { return note_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void updateTexts();

    QString name_;
    QImage picture_;
    QString note_;
};
