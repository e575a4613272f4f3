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

constexpr int kConfettoCount = 70;
constexpr int kStarCount = 14;
// Everything fades out over the last share of the celebration.
constexpr qreal kFadeFrom = 0.8;
// A star swells and shrinks within this share of the celebration.
constexpr qreal kStarLife = 0.45;
constexpr int kStarPoints = 5;
constexpr qreal kStarInnerShare = 0.45;
constexpr qreal kStarTurnDegrees = 72;

const std::array<QColor, 6> kPalette = {QColor(239, 71, 111), QColor(255, 209, 102), QColor(6, 214, 160),
                                        QColor(17, 138, 178), QColor(155, 93, 229), QColor(255, 146, 76)};
const QColor kStarGold(255, 200, 40);

qreal between(qreal low, qreal high)
{
    return low + (high - low) * QRandomGenerator::global()->generateDouble();
}

QColor cheerfulColor()
{
    return kPalette[QRandomGenerator::global()->bounded(int(kPalette.size()))];
}

QPainterPath starPath(qreal radius)
{
    QPainterPath path;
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
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(control->rect());
    scatter();

    auto* animation = new QVariantAnimation(this);
    animation->setStartValue(0.0);
    animation->setEndValue(1.0);
    animation->setDuration(kDurationMs);
    connect(animation, &QVariantAnimation::valueChanged, this, [this](const QVariant& progress) {
        progress_ = progress.toReal();
        update();
    });
    connect(animation, &QVariantAnimation::finished, this, &QObject::deleteLater);
    show();
    raise();
    animation->start();
}

void Celebration::scatter()
{
    for (int i = 0; i < kConfettoCount; ++i) {
        // Some start in sight, so that the frame fills at once.
        confetti_.push_back(Confetto{QPointF(between(0, 1), between(-0.6, 0.3)), between(0.8, 1.4),
                                     between(0.01, 0.05), between(0, 1), between(1, 3), between(0.03, 0.05),
                                     cheerfulColor()});
    }
    for (int i = 0; i < kStarCount; ++i) {
        stars_.push_back(Star{QPointF(between(0.1, 0.9), between(0.1, 0.9)), between(0, kFadeFrom - kStarLife / 2),
                              between(0.05, 0.1), i % 3 == 0 ? cheerfulColor() : kStarGold});
    }
}

void Celebration::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal fade = progress_ < kFadeFrom ? 1 : (1 - progress_) / (1 - kFadeFrom);
    painter.setOpacity(std::clamp(fade, 0.0, 1.0));
    for (const Star& star : stars_)
        paintStar(painter, star, progress_);
    for (const Confetto& piece : confetti_)
        paintConfetto(painter, piece, progress_);
}

void Celebration::paintConfetto(QPainter& painter, const Confetto& piece, qreal progress) const
{
    const qreal side = std::min(width(), height());
    const qreal swayed = piece.sway * std::sin(2 * std::numbers::pi * (piece.phase + 1.5 * progress));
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
    const QRectF ribbon(-length / 2, -length * 0.3 * flip, length, std::max(1.0, length * 0.6 * flip));
    painter.drawRoundedRect(ribbon, length / 6, length / 6);
    painter.restore();
}

void Celebration::paintStar(QPainter& painter, const Star& star, qreal progress) const
{
    const qreal age = (progress - star.appears) / kStarLife;
    if (age <= 0 || age >= 1)
        return;
    const qreal side = std::min(width(), height());
    const qreal swell = std::sin(std::numbers::pi * age);
    const QPainterPath path = starPath(star.radius * side * swell);

    painter.save();
    painter.translate(star.centre.x() * width(), star.centre.y() * height());
    painter.rotate(kStarTurnDegrees * age);
    painter.setBrush(star.color);
    painter.setPen(QPen(star.color.darker(130), std::max(1.0, side / 150)));
    painter.drawPath(path);
    painter.restore();
}
