// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/FlagStripe.h"

FlagStripe::FlagStripe(const QString& name, const QRect& bounds, const QColor& fill, QObject* parent)
    : QObject(parent), bounds_(bounds), fill_(fill)
{
    setObjectName(name);
}

void FlagStripe::setBounds(const QRect& bounds)
{
    // Setting equal bounds emits nothing, so FlagFocus is not moved needlessly; each of the four
    // property setters goes through here.
    if (bounds == bounds_)
        return;
    bounds_ = bounds;
    emit boundsChanged();
}
