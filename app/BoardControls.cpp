// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/BoardControls.h"

#include "app/Panel.h"

int BoardControls::tileNumberOf(const QObject* widget) const
{
    // Compares addresses with each tile from 1 to kRowCount; the first match wins, and no match
    // gives 0.
    for (int number = 1; number <= kRowCount; ++number)
        if (tile(number) == widget)
            return number;
    return 0;
}
