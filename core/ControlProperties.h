// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every control publishes Tag, Left, Top, Width and Height, so that a language
// file can move or tag it. A class declares the five Q_PROPERTY lines itself
// (moc must see them) and takes the accessors from this macro:
//
//   Q_PROPERTY(int Tag READ tag WRITE setTag)
//   Q_PROPERTY(int Left READ x WRITE setLeft)
//   Q_PROPERTY(int Top READ y WRITE setTop)
//   Q_PROPERTY(int Width READ width WRITE setWidth)
//   Q_PROPERTY(int Height READ height WRITE setHeight)

#define QUENDO_CONTROL_ACCESSORS                                                                                       \
public:                                                                                                                \
    int tag() const                                                                                                    \
    {                                                                                                                  \
        return tag_;                                                                                                   \
    }                                                                                                                  \
    void setTag(int tag)                                                                                               \
    {                                                                                                                  \
        tag_ = tag;                                                                                                    \
    }                                                                                                                  \
    void setLeft(int left)                                                                                             \
    {                                                                                                                  \
        move(left, y());                                                                                               \
    }                                                                                                                  \
    void setTop(int top)                                                                                               \
    {                                                                                                                  \
        move(x(), top);                                                                                                \
    }                                                                                                                  \
    void setWidth(int width)                                                                                           \
    {                                                                                                                  \
        resize(width, height());                                                                                       \
    }                                                                                                                  \
    void setHeight(int height)                                                                                         \
    {                                                                                                                  \
        resize(width(), height);                                                                                       \
    }                                                                                                                  \
                                                                                                                       \
private:                                                                                                               \
    int tag_ = 0;
