// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One stripe of the language flag: a filled rectangle with a black outline of
// one pixel. Stripes are no windows of their own; the board draws them on its
// surface, below every control, and reports mouse releases on them.

#include <QColor>
#include <QObject>
#include <QRect>

class FlagStripe : public QObject {
    Q_OBJECT
    Q_PROPERTY(int Tag READ tag WRITE setTag)
    Q_PROPERTY(int Left READ left WRITE setLeft)
    Q_PROPERTY(int Top READ top WRITE setTop)
    Q_PROPERTY(int Width READ width WRITE setWidth)
    Q_PROPERTY(int Height READ height WRITE setHeight)

public:
    FlagStripe(const QString& name, const QRect& bounds, const QColor& fill, QObject* parent);

    QRect bounds() const { return bounds_; }
    void setBounds(const QRect& bounds);
    QColor fill() const { return fill_; }

    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    int left() const { return bounds_.x(); }
    int top() const { return bounds_.y(); }
    int width() const { return bounds_.width(); }
    int height() const { return bounds_.height(); }
    void setLeft(int left) { setBounds(QRect(left, top(), width(), height())); }
    void setTop(int top) { setBounds(QRect(left(), top, width(), height())); }
    void setWidth(int width) { setBounds(QRect(left(), top(), width, height())); }
    void setHeight(int height) { setBounds(QRect(left(), top(), width(), height)); }

signals:
    void boundsChanged();
    // A mouse button, any of them, was released over the stripe.
    void mouseReleased(Qt::MouseButton button);

private:
    QRect bounds_;
    QColor fill_;
    int tag_ = 0;
};
