// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Labels whose text can be long and unbroken (a word typed without a
// space, a reason naming a file): they wrap within the width they are
// given and never ask for more, so a long message cannot push the boxes
// beside it out of sight.

#include <QString>

class QLabel;

// Wraps the label's text and lets its layout give it any width.
void letWrapAnywhere(QLabel* label);

// The label's text with a break chance (a zero-width space) every few
// letters of a run too long for a narrow line; the text reads the same.
void setWrappingText(QLabel* label, const QString& text);
