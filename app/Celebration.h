// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A won game's celebration over a control (the picture frame): a burst of
// stars flies out from the middle, confetti rains and small stars twinkle
// for about two seconds, all drawn by the
// program at the control's size, then the overlay deletes itself. It only
// shows: every mouse event goes through to the board below, so a new deal
// can be made at any moment.

#include <QColor>
#include <QPointF>
#include <QWidget>
#include <vector>

class QVariantAnimation;

class Celebration : public QWidget {
    Q_OBJECT

public:
    static constexpr int kDurationMs = 2000;

    // Starts a celebration over control; the overlay is the control's child.
    static Celebration* start(QWidget* control);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Places are shares of the overlay's width and height, sizes shares of
    // its shorter side, times shares of the whole celebration.
    struct Confetto {
        QPointF start;
        qreal fall;  // heights fallen over the celebration
        qreal sway;  // widths swayed each side
        qreal phase; // of the sway, in turns
        qreal spin;  // turns over the celebration
        qreal size;
        QColor color;
    };
    // A star pops up, travels from one place to another and shrinks away;
    // a twinkling star stays where it is.
    struct Star {
        QPointF from;
        QPointF to;
        qreal appears; // when it pops up
        qreal life;    // how long it shows
        qreal radius;
        QColor color;
    };

    explicit Celebration(QWidget* control);
    void scatter();
    void scatterBurst();
    void scatterTwinkles();
    void paintConfetto(QPainter& painter, const Confetto& piece, qreal progress) const;
    void paintStar(QPainter& painter, const Star& star, qreal progress) const;

    std::vector<Confetto> confetti_;
    std::vector<Star> stars_;
    qreal progress_ = 0;
};
