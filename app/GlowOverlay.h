// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A soft coloured glow laid over a control for a moment: a tinted fill and a
// ring along the control's edge that flash and fade, or pulse, then the
// overlay deletes itself. It takes the control's size when it starts, so it
// fits the board at any scale, and lets every mouse event through to the
// control below: it only shows.

#include <QColor>
#include <QWidget>

class QVariantAnimation;

class GlowOverlay : public QWidget {
    Q_OBJECT

public:
    enum class Shape {
        Flash, // rises at once, then fades
        Pulse, // swells and fades, as many times as it pulses
    };
    struct Look {
        QColor color;
        int durationMs;
        Shape shape;
        int pulses = 1;
    };

    // Starts a glow over control; the overlay is the control's child.
    static GlowOverlay* start(QWidget* control, const Look& look);

    // How strongly it glows now, 0 ... 1.
    qreal strength() const { return strength_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    GlowOverlay(QWidget* control, const Look& look);
    qreal strengthAt(qreal progress) const;

    Look look_;
    qreal strength_ = 0;
    QVariantAnimation* animation_ = nullptr;
};
