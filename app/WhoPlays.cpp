// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/WhoPlays.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

namespace {

const QColor kBackground(192, 220, 192);
const QColor kCell(255, 255, 255);
const QColor kFocusRing(0, 90, 200);
const QColor kInk(0, 0, 0);
// Shares of the screen's height.
constexpr double kTitleShare = 0.16;
constexpr double kMarginShare = 0.03;
// Shares of a cell's height.
constexpr double kNameShare = 0.22;
constexpr double kGapShare = 0.06;

QString shownName(const Child& child)
{
    return QString::fromStdString(child.name);
}

} // namespace

WhoPlays::WhoPlays(PictureOf pictureOf, QWidget* parent) : QWidget(parent), pictureOf_(std::move(pictureOf))
{
    setObjectName(QStringLiteral("ChiGioca"));
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAccessibleName(tr("Chi gioca?"));
    // Stays hidden until ask.
    hide();
}

void WhoPlays::ask(std::vector<Child> children)
{
    // Pressed and hovered are cleared so a press begun before the new question cannot choose.
    choice_ = PlayerChoice(std::move(children));
    pressed_ = -1;
    hovered_ = -1;
    show();
    raise();
    setFocus(Qt::OtherFocusReason);
    // The first focused name is offered at once, before any key.
    offerFocusedName();
    update();
}

QRect WhoPlays::titleRect() const
{
    return QRect(0, 0, width(), static_cast<int>(height() * kTitleShare));
}

QRect WhoPlays::cellRect(int index) const
{
    // An empty rectangle contains no point, so cellAt never finds an index out of range.
    if (index < 0 || index >= static_cast<int>(choice_.children().size()))
        return {};
    const int margin = static_cast<int>(height() * kMarginShare);
    const QRect area = rect().adjusted(margin, titleRect().height(), -margin, -margin);
    const int columns = choice_.columns();
    // At least one row, so the division below cannot be by zero rows.
    const int rows = std::max(1, choice_.rows());
    // Square pictures with the name under them, as large as the grid allows.
    const int pitchX = area.width() / columns;
    const int pitchY = area.height() / rows;
    const int side = std::max(1, std::min(pitchX, static_cast<int>(pitchY * (1.0 - kGapShare))));
    // Narrower than tall: the top cellWidth square holds the picture and the rest of the height,
    // kNameShare of side, holds the name.
    const int cellWidth = static_cast<int>(side * (1.0 - kNameShare));
    // Pixels left over when the width does not divide evenly are split between both sides.
    const int left = area.left() + (area.width() - pitchX * columns) / 2;
    const int column = index % columns;
    const int row = index / columns;
    const int x = left + column * pitchX + (pitchX - cellWidth) / 2;
    const int y = area.top() + row * pitchY + (pitchY - side) / 2;
    return QRect(x, y, cellWidth, side);
}

int WhoPlays::cellAt(const QPoint& at) const
{
    for (int i = 0; i < static_cast<int>(choice_.children().size()); ++i)
        if (cellRect(i).contains(at))
            return i;
    return -1;
}

const QImage& WhoPlays::pictureFor(const Child& child)
{
    // One load per path for the widget's life; an image that fails to load is kept as null too,
    // and is not tried again.
    auto found = pictures_.find(child.picture);
    if (found == pictures_.end())
        found = pictures_.emplace(child.picture, pictureOf_ ? pictureOf_(child.picture) : QImage()).first;
    return found->second;
}

void WhoPlays::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Filling the whole rectangle is what WA_OpaquePaintEvent relies on.
    painter.fillRect(rect(), kBackground);

    QFont title = font();
    title.setBold(true);
    title.setPixelSize(std::max(1, titleRect().height() / 2));
    painter.setFont(title);
    painter.setPen(kInk);
    // The title drawn is the accessible name, so screen and screen reader agree.
    painter.drawText(titleRect(), Qt::AlignCenter, accessibleName());

    for (int i = 0; i < static_cast<int>(choice_.children().size()); ++i) {
        const Child& child = choice_.children()[static_cast<std::size_t>(i)];
        const QRect cell = cellRect(i);
        const QRect pictureBox(cell.topLeft(), QSize(cell.width(), cell.width()));
        painter.fillRect(pictureBox, kCell);
        const QImage& picture = pictureFor(child);
        if (!picture.isNull()) {
            // A 2 px inset on each side, keeping the proportions: in a 148 px box a 400 x 300
            // picture becomes 144 x 108, centred.
            const QSize fitted = picture.size().scaled(pictureBox.size() - QSize(4, 4), Qt::KeepAspectRatio);
            QRect target(QPoint(), fitted);
            target.moveCenter(pictureBox.center());
            painter.drawImage(target, picture);
        } else {
            QFont initial = font();
            initial.setBold(true);
            initial.setPixelSize(std::max(1, pictureBox.height() / 2));
            painter.setFont(initial);
            // With no picture, the first letter of the name, upper case.
            painter.drawText(pictureBox, Qt::AlignCenter, shownName(child).left(1).toUpper());
        }
        QFont name = font();
        name.setBold(true);
        // 60% of the name band: a 191 px cell gives 191 x 0.22 x 0.6, so 25 px.
        name.setPixelSize(std::max(1, static_cast<int>(cell.height() * kNameShare * 0.6)));
        painter.setFont(name);
        // The name may run a quarter of the cell past each side, 222 px for a 148 px cell, and
        // longer names end in an ellipsis.
        const QRect nameBox(cell.left() - cell.width() / 4, pictureBox.bottom(), cell.width() * 3 / 2,
                            cell.height() - pictureBox.height());
        painter.drawText(nameBox, Qt::AlignCenter | Qt::TextSingleLine,
                         painter.fontMetrics().elidedText(shownName(child), Qt::ElideRight, nameBox.width()));
        // The ring sits 3 px outside the cell, at least 2 px thick; the pen goes back to ink for
        // the next cell's text.
        if (i == choice_.focus()) {
            QPen ring(kFocusRing, std::max(2, cell.width() / 30));
            painter.setPen(ring);
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(cell.adjusted(-3, -3, 3, 3));
            painter.setPen(kInk);
        }
    }
}

void WhoPlays::offerFocusedName()
{
    const int focus = choice_.focus();
    // With no focus there is nothing to say.
    if (focus < 0)
        return;
    const Child& child = choice_.children()[static_cast<std::size_t>(focus)];
    setAccessibleDescription(shownName(child));
    // The event is sent only while an accessibility client listens; the description is set either
    // way.
    if (QAccessible::isActive()) {
        QAccessibleEvent event(this, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&event);
    }
    // Hovering offers names through the same signal.
    emit nameOffered(shownName(child));
}

void WhoPlays::keyPressEvent(QKeyEvent* event)
{
    const auto moveFocus = [this](FocusMove direction) {
        // move returns false at an edge, so the same name is not offered twice.
        if (choice_.move(direction)) {
            offerFocusedName();
            update();
        }
    };
    switch (event->key()) {
    case Qt::Key_Left:
        moveFocus(FocusMove::Left);
        break;
    case Qt::Key_Right:
        moveFocus(FocusMove::Right);
        break;
    case Qt::Key_Up:
        moveFocus(FocusMove::Up);
        break;
    case Qt::Key_Down:
        moveFocus(FocusMove::Down);
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        choose(choice_.focus());
        break;
    default:
        // Nothing reaches the board under the screen: a key the screen does
        // not use would go on to its parents, and Tab would move the focus
        // there.
        break;
    }
    // Every key is accepted, whether used or not.
    event->accept();
}

bool WhoPlays::focusNextPrevChild(bool)
{
    // Refusing keeps Tab and Backtab from moving the focus out of the screen.
    return false;
}

bool WhoPlays::event(QEvent* event)
{
    // The board's shortcuts (a deal by F2) wait until a child is chosen;
    // closing the window does not.
    if (event->type() == QEvent::ShortcutOverride) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Only Alt+F4 and Ctrl+Q go on as shortcuts; accepting the override turns any other key
        // into a key press for this screen.
        const bool quits = (key->modifiers() & Qt::AltModifier && key->key() == Qt::Key_F4)
            || (key->modifiers() & Qt::ControlModifier && key->key() == Qt::Key_Q);
        if (!quits) {
            event->accept();
            return true;
        }
    }
    // The window gives its first control the focus when it comes to the
    // front; while the screen shows, the focus is the screen's, taken back
    // once the window is done.
    if (event->type() == QEvent::WindowActivate)
        QTimer::singleShot(0, this, [this] {
            if (isVisible())
                setFocus(Qt::ActiveWindowFocusReason);
        });
    return QWidget::event(event);
}

void WhoPlays::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        // The title drawn is the name read.
        setAccessibleName(tr("Chi gioca?"));
        update();
    }
}

void WhoPlays::mousePressEvent(QMouseEvent* event)
{
    // Any other button clears the press, so its release cannot choose.
    pressed_ = event->button() == Qt::LeftButton ? cellAt(event->position().toPoint()) : -1;
}

void WhoPlays::mouseReleaseEvent(QMouseEvent* event)
{
    const int released = cellAt(event->position().toPoint());
    const int pressed = pressed_;
    pressed_ = -1;
    // Only a left release on the same cell as the press chooses; pressing on one cell and
    // releasing elsewhere does nothing.
    if (event->button() == Qt::LeftButton && released >= 0 && released == pressed)
        choose(released);
}

void WhoPlays::mouseMoveEvent(QMouseEvent* event)
{
    const int over = cellAt(event->position().toPoint());
    // A name is offered once on entering a cell, not on every move; passing through a gap resets
    // this, so coming back offers it again.
    if (over == hovered_)
        return;
    hovered_ = over;
    if (over >= 0)
        emit nameOffered(shownName(choice_.children()[static_cast<std::size_t>(over)]));
}

void WhoPlays::leaveEvent(QEvent*)
{
    // Reset so that coming back into the same cell offers its name again.
    hovered_ = -1;
}

void WhoPlays::choose(int index)
{
    choice_.choose(index);
    // When the choice yields no child, the screen stays up.
    if (!choice_.chosen())
        return;
    // Copied out, so the signal carries its own child even if a listener calls ask and replaces
    // choice_.
    const Child child = *choice_.chosen();
    hide();
    emit chosen(child);
}
