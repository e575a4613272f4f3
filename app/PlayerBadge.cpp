// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/PlayerBadge.h"

#include <QPainter>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

namespace {

// The square behind the picture.
const QColor kFrame(255, 255, 255);
const QColor kInk(0, 0, 0);
const QColor kNoteInk(140, 0, 0);
// The margin around the picture inside its square, and half the gap between the square and the
// text.
constexpr int kPad = 2;
// The name takes this share of the height; the note, when there is one,
// the rest below it.
constexpr double kNameShare = 0.45;

} // namespace

PlayerBadge::PlayerBadge(QWidget* parent) : QAbstractButton(parent)
{
    setObjectName(QStringLiteral("ChiGiocaOra"));
    // Keyboard only: a click does not take the focus.
    setFocusPolicy(Qt::TabFocus);
    setCursor(Qt::PointingHandCursor);
    updateTexts();
    // Hidden until showChild gives it a child.
    hide();
}

void PlayerBadge::showChild(const QString& name, const QImage& picture)
{
    name_ = name;
    picture_ = picture;
    updateTexts();
    show();
    update();
}

void PlayerBadge::setNote(const QString& note)
{
    note_ = note;
    updateTexts();
    update();
}

void PlayerBadge::updateTexts()
{
    // Rebuilt on every language change by changeEvent, since these texts come through tr.
    setAccessibleName(tr("Gioca %1").arg(name_));
    const QString change = tr("Cambia giocatore");
    // The description joins the note as a sentence, while the tooltip puts it on a line of its
    // own.
    setAccessibleDescription(note_.isEmpty() ? change : change + QStringLiteral(". ") + note_);
    setToolTip(note_.isEmpty() ? change : change + QStringLiteral("\n") + note_);
}

void PlayerBadge::changeEvent(QEvent* event)
{
    QAbstractButton::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        updateTexts();
}

void PlayerBadge::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The picture square sits at the left, as wide as the badge is high.
    const int side = height();
    const QRect pictureBox(0, 0, side, side);
    painter.fillRect(pictureBox, kFrame);
    if (!picture_.isNull()) {
        // Fitted inside the square less kPad on each side, keeping its shape: a 200x100 picture in
        // a 40-pixel badge becomes 36x18, centred.
        QRect target(QPoint(),
                     picture_.size().scaled(pictureBox.size() - QSize(2 * kPad, 2 * kPad), Qt::KeepAspectRatio));
        target.moveCenter(pictureBox.center());
        painter.drawImage(target, picture_);
    }

    // The text starts 2 * kPad to the right of the square and takes the rest of the width.
    const QRect text(side + 2 * kPad, 0, width() - side - 2 * kPad, height());
    // Without a note the name takes the whole height; with one, 45% of it.
    const int nameHeight = note_.isEmpty() ? height() : static_cast<int>(height() * kNameShare);
    QFont name = font();
    name.setBold(true);
    // The pixel size is the smaller of 45% of the height and 80% of the name's box. At height 40
    // with no note, min(18, 32) = 18 px; with a note the box is 18 and the size min(18, 14.4)
    // gives 14 px.
    name.setPixelSize(std::max(1, static_cast<int>(std::min(height() * kNameShare, nameHeight * 0.8))));
    painter.setFont(name);
    // While the badge is pressed, the name takes the highlight colour.
    painter.setPen(isDown() ? palette().color(QPalette::Highlight) : kInk);
    const QRect nameBox(text.left(), 0, text.width(), nameHeight);
    // Elided with the metrics of the bold font already set on the painter, so the cut matches the
    // drawn width.
    painter.drawText(nameBox, Qt::AlignLeft | Qt::AlignVCenter,
                     painter.fontMetrics().elidedText(name_, Qt::ElideRight, nameBox.width()));
    if (!note_.isEmpty()) {
        QFont small = font();
        // Half the remaining height: 40 - 18 = 22 gives an 11-pixel note.
        small.setPixelSize(std::max(1, (height() - nameHeight) / 2));
        painter.setFont(small);
        painter.setPen(kNoteInk);
        const QRect noteBox(text.left(), nameHeight, text.width(), height() - nameHeight);
        painter.drawText(noteBox, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, note_);
    }
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        // The style draws the focus frame over the whole badge.
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}
