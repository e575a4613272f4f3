// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The "Chi gioca?" screen: the children's pictures with their names, over
// the whole board, before a game is dealt. A tap or a click on a picture
// chooses that child; so do Enter and Space on the picture the keyboard
// stands on (the first, to begin with; the arrows move it). Each name is
// offered for speaking as the keyboard or the pointer comes onto it, for
// children who cannot read it yet. It keeps the focus while it shows: Tab
// does not lead to the board under it, nor does a key deal under it.

#include "app/PlayerChoice.h"

#include <QImage>
#include <QWidget>
#include <functional>
#include <map>
#include <string>

class WhoPlays : public QWidget {
    Q_OBJECT

public:
    // A child's picture from its word key; a null image when it cannot be
    // shown (the name's initial stands in).
    using PictureOf = std::function<QImage(const std::string& pictureKey)>;

    WhoPlays(PictureOf pictureOf, QWidget* parent);

    // Shows the children and takes the focus.
    void ask(std::vector<Child> children);
    const PlayerChoice& choice() const { return choice_; }
    // Where the picture and name of the child at index are drawn.
    QRect cellRect(int index) const;

signals:
    void chosen(const Child& child);
    // The child's name, to be spoken.
    void nameOffered(const QString& name);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QRect titleRect() const;
    int cellAt(const QPoint& at) const;
    void offerFocusedName();
    void choose(int index);
    const QImage& pictureFor(const Child& child);

    PictureOf pictureOf_;
    PlayerChoice choice_{{}};
    std::map<std::string, QImage> pictures_;
    int pressed_ = -1;
    int hovered_ = -1;
};
