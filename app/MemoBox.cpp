// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/MemoBox.h"

#include "core/Text.h"

MemoBox::MemoBox(std::vector<std::string>& lines, QWidget* parent) : QPlainTextEdit(parent), lines_(lines)
{
    setLineWrapMode(QPlainTextEdit::NoWrap);
}

void MemoBox::setLines(std::vector<std::string> lines)
{
    lines_ = std::move(lines);
    textStale_ = true;
    if (isVisible())
        showLines();
}

void MemoBox::showEvent(QShowEvent* event)
{
    if (textStale_)
        showLines();
    QPlainTextEdit::showEvent(event);
}

void MemoBox::showLines()
{
    QStringList shown;
    shown.reserve(static_cast<qsizetype>(lines_.size()));
    for (const std::string& line : lines_)
        shown.append(displayText(line));
    setPlainText(shown.join(QLatin1Char('\n')));
    textStale_ = false;
}

QByteArrayList MemoBox::linesProperty() const
{
    return toByteArrayList(lines_);
}

void MemoBox::setLinesProperty(const QByteArrayList& lines)
{
    setLines(toTexts(lines));
}
