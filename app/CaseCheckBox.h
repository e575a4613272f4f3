// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The letter-case check box. A click on the box or its caption, or the space
// bar with the focus, toggles it and then emits clicked(). With the focus it
// wears the board's focus outline, thinner so as to leave its box whole.

#include "core/ControlProperties.h"

#include <QByteArray>
#include <QCheckBox>

class CaseCheckBox : public QCheckBox {
    Q_OBJECT
    Q_PROPERTY(QByteArray Caption READ captionBytes WRITE setCaptionBytes)
    Q_PROPERTY(int Tag READ tag WRITE setTag)
    Q_PROPERTY(int Left READ x WRITE setLeft)
    Q_PROPERTY(int Top READ y WRITE setTop)
    Q_PROPERTY(int Width READ width WRITE setWidth)
    Q_PROPERTY(int Height READ height WRITE setHeight)
    QUENDO_CONTROL_ACCESSORS

public:
    explicit CaseCheckBox(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QByteArray captionBytes() const { return caption_; }
    void setCaptionBytes(const QByteArray& caption);

    QByteArray caption_;
};
