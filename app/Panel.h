// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A panel with a one-line caption: its colour inside a raised bevel of one
// pixel, the caption centred vertically and placed as its alignment says.
// The caption looks the same whether the panel is enabled or not.
// With the keyboard focus it wears a thick outline; a tile taken up to be
// placed shows as held. Screen readers read the caption as its name, or
// what the panel is for while it has none. A panel hidden with the focus
// keeps it until whoever hid it gives it on: Qt would pass it down the Tab
// order, and screen readers announce every control it passes through.

#include "core/ControlProperties.h"

#include <QAccessible>
#include <QByteArray>
#include <QWidget>
#include <string>

class Panel : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QByteArray Caption READ captionBytes WRITE setCaptionBytes)
    Q_PROPERTY(int Tag READ tag WRITE setTag)
    Q_PROPERTY(int Left READ x WRITE setLeft)
    Q_PROPERTY(int Top READ y WRITE setTop)
    Q_PROPERTY(int Width READ width WRITE setWidth)
    Q_PROPERTY(int Height READ height WRITE setHeight)
    QUENDO_CONTROL_ACCESSORS

public:
    explicit Panel(QWidget* parent = nullptr);

    const std::string& caption() const { return caption_; }
    void setCaption(std::string caption);

    void setColor(const QColor& color);
    QColor color() const { return color_; }

    void setCaptionAlignment(Qt::Alignment horizontal);
    Qt::Alignment captionAlignment() const { return alignment_; }

    // A tile taken up, waiting for a slot.
    void setHeld(bool held);
    bool isHeld() const { return held_; }

    // What assistive technology is told the panel is and is for: its role,
    // its description, and its name, which is the caption unless a name is
    // set for every state or for an empty panel alone.
    void setAccessibleRole(QAccessible::Role role) { accessibleRole_ = role; }
    QAccessible::Role accessibleRole() const { return accessibleRole_; }
    // The description, and the name while the panel has no caption.
    void setAccessiblePurpose(const QString& purpose);
    void setAccessibleNameWhenEmpty(const QString& name);
    // A name that says more than the caption; an empty one gives way to it.
    void setAccessibleNameOverride(const QString& name);

signals:
    // A press and release of the left button inside the panel.
    void clicked();
    void mousePressed(QMouseEvent* event);
    void mouseMoved(QMouseEvent* event);
    void mouseReleased(QMouseEvent* event);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void updateAccessibleName();

    QByteArray captionBytes() const { return QByteArray::fromStdString(caption_); }
    void setCaptionBytes(const QByteArray& caption) { setCaption(caption.toStdString()); }

    std::string caption_;
    QColor color_;
    Qt::Alignment alignment_ = Qt::AlignHCenter;
    bool leftButtonDown_ = false;
    bool held_ = false;
    QAccessible::Role accessibleRole_ = QAccessible::StaticText;
    QString nameWhenEmpty_;
    QString nameOverride_;
};
