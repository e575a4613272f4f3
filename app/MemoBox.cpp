#include "app/MemoBox.h"

#include "core/Text.h"

MemoBox::MemoBox(QWidget* parent) : QPlainTextEdit(parent)
{
    setLineWrapMode(QPlainTextEdit::NoWrap);
}

void MemoBox::setLines(std::vector<std::string> lines)
{
    lines_ = std::move(lines);
    QStringList shown;
    shown.reserve(static_cast<qsizetype>(lines_.size()));
    for (const std::string& line : lines_)
        shown.append(displayText(line));
    setPlainText(shown.join(QLatin1Char('\n')));
}

QByteArrayList MemoBox::linesProperty() const
{
    return toByteArrayList(lines_);
}

void MemoBox::setLinesProperty(const QByteArrayList& lines)
{
    setLines(toTexts(lines));
}
