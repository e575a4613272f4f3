#include "app/CaseCheckBox.h"

#include "core/Text.h"

CaseCheckBox::CaseCheckBox(QWidget* parent) : QCheckBox(parent)
{
    setTristate(false);
    setFocusPolicy(Qt::StrongFocus);
}

void CaseCheckBox::setCaptionBytes(const QByteArray& caption)
{
    caption_ = caption;
    setText(displayText(caption.toStdString()));
}
