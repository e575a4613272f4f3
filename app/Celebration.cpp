// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Celebration.h"

#include <QPainter>
#include <QPainterPath>
#include <QRandomGenerator>
#include <QVariantAnimation>
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace {

// Burst stars and twinkles share stars_, so it holds 24 stars in all.
constexpr int kConfettoCount = 80;
constexpr int kBurstStarCount = 12;
constexpr int kTwinkleCount = 12;
// Everything fades out over the last share of the celebration.
constexpr qreal kFadeFrom = 0.8;
// A star reaches its full size within this share of its life.
constexpr qreal kStarPop = 0.2;
constexpr int kStarPoints = 5;
// The inner corners sit at 45% of the radius, which gives the star its thin points.
constexpr qreal kStarInnerShare = 0.45;
// A star turns by this many degrees over its life, one point's spacing.
constexpr qreal kStarTurnDegrees = 72;

const std::array<QColor, 6> kPalette = {QColor(239, 71, 111), QColor(255, 209, 102), QColor(6, 214, 160),
                                        QColor(17, 138, 178), QColor(155, 93, 229),  QColor(255, 146, 76)};
const QColor kStarGold(255, 200, 40);

qreal between(qreal low, qreal high)
{
    // generateDouble is in [0, 1), so the result lies in [low, high).
    return low + (high - low) * QRandomGenerator::global()->generateDouble();
}

QColor cheerfulColor()
{
    // bounded(6) gives 0 to 5, an index into the palette.
    return kPalette[QRandomGenerator::global()->bounded(int(kPalette.size()))];
}

QPainterPath starPath(qreal radius)
{
    QPainterPath path;
    // Ten corners alternate between outer and inner and are 36 degrees apart; the -90 degrees put
    // corner 0 straight up, since y grows downward. For example, corner 1 lies at -54 degrees, at
    // 0.45 of the radius.
    for (int corner = 0; corner < 2 * kStarPoints; ++corner) {
        const qreal reach = corner % 2 == 0 ? radius : radius * kStarInnerShare;
        const qreal angle = std::numbers::pi * corner / kStarPoints - std::numbers::pi / 2;
        const QPointF point(reach * std::cos(angle), reach * std::sin(angle));
        if (corner == 0)
            path.moveTo(point);
        else
            path.lineTo(point);
    }
    path.closeSubpath();
    return path;
}

} // namespace

Celebration* Celebration::start(QWidget* control)
{
    return new Celebration(control);
}

Celebration::Celebration(QWidget* control) : QWidget(control)
{
    // Clicks pass through to the control and the board below the overlay.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    // The overlay covers the control in the control's own coordinates, taken once here.
    setGeometry(control->rect());
    scatter();

    auto* animation = new QVariantAnimation(this);
    animation->setStartValue(0.0);
    animation->setEndValue(1.0);
    animation->setDuration(kDurationMs);
    // Each new value stores the progress, from 0 to 1, and schedules a repaint.
    connect(animation, &QVariantAnimation::valueChanged, this, [this](const QVariant& progress) {
        progress_ = progress.toReal();
        update();
    });
    // When the animation ends the overlay deletes itself, and the animation, its child, goes with
    // it.
    connect(animation, &QVariantAnimation::finished, this, &QObject::deleteLater);
    show();
    raise();
    animation->start();
}

void Celebration::scatter()
{
    for (int i = 0; i < kConfettoCount; ++i) {
        // Some start in sight, so that the frame fills at once.
        confetti_.push_back(Confetto{.start = QPointF(between(0, 1), between(-0.6, 0.3)),
                                     .fall = between(0.8, 1.4),
                                     .sway = between(0.01, 0.05),
                                     .phase = between(0, 1),
                                     .spin = between(1, 3),
                                     .size = between(0.03, 0.05),
                                     .color = cheerfulColor()});
    }
    scatterBurst();
    scatterTwinkles();
}

void Celebration::scatterBurst()
{
    const QPointF middle(0.5, 0.5);
    for (int i = 0; i < kBurstStarCount; ++i) {
        // The twelve directions are 30 degrees apart, each shifted by up to 0.2 of a spacing. For
        // i = 3 that is 90 degrees, give or take 6 degrees, so straight down.
        const qreal angle = 2 * std::numbers::pi * (i + between(-0.2, 0.2)) / kBurstStarCount;
        const qreal reach = between(0.3, 0.45);
        const QPointF to = middle + QPointF(reach * std::cos(angle), reach * std::sin(angle));
        // Every third star takes a palette colour, and the others are gold.
        stars_.push_back(Star{.from = middle,
                              .to = to,
                              .appears = between(0, 0.05),
                              .life = between(0.55, 0.75),
                              .radius = between(0.07, 0.11),
                              .color = i % 3 == 0 ? cheerfulColor() : kStarGold});
    }
}

void Celebration::scatterTwinkles()
{
    for (int i = 0; i < kTwinkleCount; ++i) {
        // Twinkles stay 8% away from every edge. They pop up later than the burst, between 0.25
        // and 0.7 of the celebration.
        const QPointF at(between(0.08, 0.92), between(0.08, 0.92));
        stars_.push_back(Star{.from = at,
                              .to = at,
                              .appears = between(0.25, 0.7),
                              .life = between(0.25, 0.35),
                              .radius = between(0.035, 0.06),
                              .color = i % 2 == 0 ? cheerfulColor() : kStarGold});
    }
}

void Celebration::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Opacity is full until 0.8, then falls linearly to 0 at the end. At progress 0.9 it is 0.1 /
    // 0.2 = 0.5.
    const qreal fade = progress_ < kFadeFrom ? 1 : (1 - progress_) / (1 - kFadeFrom);
    painter.setOpacity(std::clamp(fade, 0.0, 1.0));
    // Stars are painted first, so the confetti falls in front of them.
    for (const Star& star : stars_)
        paintStar(painter, star, progress_);
    for (const Confetto& piece : confetti_)
        paintConfetto(painter, piece, progress_);
}

void Celebration::paintConfetto(QPainter& painter, const Confetto& piece, qreal progress) const
{
    const qreal side = std::min(width(), height());
    // The sway goes through 1.5 cycles over the celebration, starting from the piece's own phase.
    const qreal swayed = piece.sway * std::sin(2 * std::numbers::pi * (piece.phase + 1.5 * progress));
    // A piece with start y -0.2 and fall 1.0 ends at 0.8 of the height.
    const QPointF at((piece.start.x() + swayed) * width(), (piece.start.y() + piece.fall * progress) * height());
    const qreal turn = 360 * piece.spin * progress;
    // A ribbon tumbling in the air shows its edge now and then.
    const qreal flip = std::abs(std::cos(2 * std::numbers::pi * (piece.phase + piece.spin * progress)));
    const qreal length = piece.size * side;

    painter.save();
    painter.translate(at);
    painter.rotate(turn);
    painter.setPen(Qt::NoPen);
    painter.setBrush(piece.color);
    // The ribbon's thickness is 0.6 of its length times flip, kept at least one pixel, so a ribbon
    // seen edge-on still shows as a line.
    const QRectF ribbon(-length / 2, -length * 0.3 * flip, length, std::max(1.0, length * 0.6 * flip));
    painter.drawRoundedRect(ribbon, length / 6, length / 6);
    painter.restore();
}

void Celebration::paintStar(QPainter& painter, const Star& star, qreal progress) const
{
    // The age is the star's own progress: appears 0.02 and life 0.6 give age 0.5 at progress 0.32.
    // Outside (0, 1) the star is not drawn.
    const qreal age = (progress - star.appears) / star.life;
    if (age <= 0 || age >= 1)
        return;
    const qreal side = std::min(width(), height());
    const qreal shrink = (age - kStarPop) / (1 - kStarPop);
    // The star grows linearly to full size by age 0.2, then shrinks as 1 - shrink². At age 0.6,
    // shrink is 0.5 and the size is 0.75; it reaches 0 at age 1.
    const qreal swell = age < kStarPop ? age / kStarPop : 1 - shrink * shrink;
    const QPainterPath path = starPath(star.radius * side * swell);
    // Quick at first, slowing down as it arrives.
    const qreal travelled = 1 - (1 - age) * (1 - age) * (1 - age);
    // This is a cubic ease-out: at age 0.5 the star has covered 0.875 of its way.
    const QPointF at = star.from + (star.to - star.from) * travelled;

    painter.save();
    painter.translate(at.x() * width(), at.y() * height());
    painter.rotate(kStarTurnDegrees * age);
    painter.setBrush(star.color);
    // The outline is a darker shade of the fill, 1/150 of the shorter side wide and never under
    // one pixel.
    painter.setPen(QPen(star.color.darker(130), std::max(1.0, side / 150)));
    painter.drawPath(path);
    painter.restore();
}
