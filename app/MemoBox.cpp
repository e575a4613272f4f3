// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/MemoBox.h"

#include "core/Text.h"

#include <utility>

// lines_ refers to the caller's vector: setLines writes into it, and the box holds no copy of its
// own.
MemoBox::MemoBox(std::vector<std::string>& lines, QWidget* parent) : QPlainTextEdit(parent), lines_(lines)
{
    setLineWrapMode(QPlainTextEdit::NoWrap);
}

const std::vector<std::string>& MemoBox::lines() const
{
    // Brings awaited lines first, so a read never sees the vector before they arrive.
    receiveLines();
    return lines_;
}

void MemoBox::receiveLines() const
{
    // Taken out first: bringing the lines sets them through setLines.
    if (std::function<void()> bring = std::exchange(bring_, nullptr))
        bring();
}

void MemoBox::setLines(std::vector<std::string> lines)
{
    // Received first, so awaited lines that arrive later cannot overwrite these.
    receiveLines();
    lines_ = std::move(lines);
    textStale_ = true;
    // A hidden box only marks its text stale; showEvent lays it out when the box appears.
    if (isVisible())
        showLines();
}

void MemoBox::showEvent(QShowEvent* event)
{
    receiveLines();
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
    // Joined without a trailing newline; no lines give an empty text.
    setPlainText(shown.join(QLatin1Char('\n')));
    textStale_ = false;
}

QByteArrayList MemoBox::linesProperty() const
{
    return toByteArrayList(lines());
}

void MemoBox::setLinesProperty(const QByteArrayList& lines)
{
    setLines(toTexts(lines));
}
