#include "app/FlagFocus.h"

#include "app/FlagStripe.h"

#include <QPainter>

namespace {

// The same outline as a focused panel's.
const QColor kFocusOutline(0, 0, 200);

} // namespace

FlagFocus::FlagFocus(QList<FlagStripe*> stripes, QWidget* board) : QWidget(board), stripes_(std::move(stripes))
{
    setObjectName(QStringLiteral("FlagFocus"));
    setFocusPolicy(Qt::TabFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    for (FlagStripe* stripe : std::as_const(stripes_))
        connect(stripe, &FlagStripe::boundsChanged, this, &FlagFocus::followStripes);
    followStripes();
}

QRect FlagFocus::flagBounds() const
{
    QRect bounds;
    for (const FlagStripe* stripe : stripes_)
        bounds |= stripe->bounds();
    return bounds;
}

void FlagFocus::followStripes()
{
    setGeometry(flagBounds().adjusted(-kOutlineWidth, -kOutlineWidth, kOutlineWidth, kOutlineWidth));
}

void FlagFocus::paintEvent(QPaintEvent*)
{
    if (!hasFocus())
        return;
    QPainter painter(this);
    const int half = kOutlineWidth / 2;
    painter.setPen(QPen(kFocusOutline, kOutlineWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.drawRect(rect().adjusted(half, half, -half - 1, -half - 1));
}

void FlagFocus::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    update();
}

void FlagFocus::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    update();
}
