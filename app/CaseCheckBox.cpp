// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CaseCheckBox.h"

#include "app/FocusOutline.h"
#include "app/FocusVisible.h"
#include "core/Text.h"

#include <QPainter>

namespace {

// Width in pixels of the focus outline drawn over the box.
constexpr int kOutlineWidth = 2;

} // namespace

CaseCheckBox::CaseCheckBox(QWidget* parent) : QCheckBox(parent)
{
    setTristate(false);
    // Strong focus lets the box take the keyboard focus by both Tab and click.
    setFocusPolicy(Qt::StrongFocus);
}

void CaseCheckBox::setCaptionBytes(const QByteArray& caption)
{
    // The raw bytes are kept, and the shown text is made from them by displayText.
    caption_ = caption;
    setText(displayText(caption.toStdString()));
}

void CaseCheckBox::paintEvent(QPaintEvent* event)
{
    QCheckBox::paintEvent(event);
    // The outline is drawn over Qt's own painting, and only when FocusVisible says it is shown.
    if (!FocusVisible::outlineShown(*this))
        return;
    QPainter painter(this);
    drawFocusOutline(painter, rect(), kOutlineWidth);
}
