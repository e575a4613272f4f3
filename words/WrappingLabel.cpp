// SPDX-License-Identifier: GPL-3.0-or-later
#include "words/WrappingLabel.h"

#include <QLabel>

namespace {

// Letters in a run before a break chance: a long word still reads whole
// in a pane of a third of a small screen.
constexpr int kLongestRun = 20;
constexpr QChar kZeroWidthSpace(0x200B);

} // namespace

void letWrapAnywhere(QLabel* label)
{
    label->setWordWrap(true);
    label->setSizePolicy(QSizePolicy::Ignored, label->sizePolicy().verticalPolicy());
}

void setWrappingText(QLabel* label, const QString& text)
{
    QString breakable;
    breakable.reserve(text.size());
    int run = 0;
    for (const QChar c : text) {
        run = c.isSpace() ? 0 : run + 1;
        if (run > kLongestRun) {
            breakable += kZeroWidthSpace;
            run = 1;
        }
        breakable += c;
    }
    label->setText(breakable);
}
