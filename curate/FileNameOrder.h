// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// File names in the order a file manager shows them, whatever the locale:
// letter case ignored, and a run of digits read as its number, so that
// IMG_9.jpg comes before IMG_10.jpg.

#include <QString>

bool namedBefore(const QString& a, const QString& b);
