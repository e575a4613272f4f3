#include "app/MemoBox.h"

#include "app/Text.h"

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
    QByteArrayList lines;
    for (const std::string& line : lines_)
        lines.append(QByteArray::fromStdString(line));
    return lines;
}

void MemoBox::setLinesProperty(const QByteArrayList& lines)
{
    std::vector<std::string> copy;
    copy.reserve(static_cast<std::size_t>(lines.size()));
    for (const QByteArray& line : lines)
        copy.push_back(line.toStdString());
    setLines(std::move(copy));
}
