// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/GlowOverlay.h"

#include <QPainter>
#include <QVariantAnimation>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// The flash reaches full strength within this share of its time.
constexpr qreal kFlashRise = 0.15;
// At full strength the fill stays light enough to read the caption through.
constexpr int kFillAlpha = 120;
constexpr int kRingAlpha = 230;
// The ring's width as a share of the control's height.
constexpr qreal kRingShare = 0.12;
// A floor for the ring's width, so a low control still shows one.
constexpr qreal kMinimumRing = 2;

} // namespace

GlowOverlay* GlowOverlay::start(QWidget* control, const Look& look)
{
    // The overlay is owned by the control and deletes itself when its animation ends; a caller
    // that keeps it should hold it through a QPointer.
    return new GlowOverlay(control, look);
}

GlowOverlay::GlowOverlay(QWidget* control, const Look& look) : QWidget(control), look_(look)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    // The size is taken once here, so the overlay does not follow a later resize of its control.
    setGeometry(control->rect());

    animation_ = new QVariantAnimation(this);
    animation_->setStartValue(0.0);
    animation_->setEndValue(1.0);
    animation_->setDuration(look_.durationMs);
    connect(animation_, &QVariantAnimation::valueChanged, this, [this](const QVariant& progress) {
        strength_ = strengthAt(progress.toReal());
        update();
    });
    // Deleted at the next event loop turn after the last frame.
    connect(animation_, &QVariantAnimation::finished, this, &QObject::deleteLater);
    show();
    // Raised above the control's other children so the glow covers them.
    raise();
    animation_->start();
}

qreal GlowOverlay::strengthAt(qreal progress) const
{
    if (look_.shape == Shape::Pulse) {
        // sin² gives one peak per pulse: with two pulses the strength reaches 1 at progress 0.25
        // and 0.75, and falls to 0 at 0.5 and at both ends.
        const qreal wave = std::sin(std::numbers::pi * look_.pulses * progress);
        return wave * wave;
    }
    // The flash rises linearly, to 0.5 at progress 0.075 and 1 at 0.15, then fades quadratically:
    // at 0.575 the fading is 0.5, so the strength is 0.25, and at the end it is 0.
    if (progress < kFlashRise)
        return progress / kFlashRise;
    const qreal fading = 1 - (progress - kFlashRise) / (1 - kFlashRise);
    return fading * fading;
}

void GlowOverlay::paintEvent(QPaintEvent*)
{
    // At zero strength, as at the start and end, nothing is drawn.
    if (strength_ <= 0)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);

    QColor fill = look_.color;
    fill.setAlpha(int(kFillAlpha * strength_));
    painter.fillRect(rect(), fill);

    // Height 40 gives a ring 4.8 wide; height 10 gives 1.2, raised to the floor of 2.
    const qreal ring = std::max(kMinimumRing, height() * kRingShare);
    QColor edge = look_.color.darker(115);
    edge.setAlpha(int(kRingAlpha * strength_));
    QPen pen(edge, ring);
    pen.setJoinStyle(Qt::RoundJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    // The pen is centred on the path, so moving in by half its width keeps the whole ring inside
    // the overlay.
    const qreal inset = ring / 2;
    painter.drawRoundedRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset), ring, ring);
}
