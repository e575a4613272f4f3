// SPDX-License-Identifier: GPL-3.0-or-later
#include "words/SplitEditor.h"

#include <QFocusEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

namespace {

// The word is drawn this much larger than the widget's font, so the gaps
// between letters are easy to hit.
constexpr double kWordScale = 2.0;
// kMargin is also half of the gap drawn after the first syllable.
constexpr int kBarWidth = 3;
constexpr int kMargin = 8;

} // namespace

SplitEditor::SplitEditor(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setAccessibleName(tr("Divisione della prima sillaba"));
    setToolTip(tr("Fai clic tra due lettere, oppure usa le frecce sinistra e destra, per spostare la fine della "
                  "prima sillaba"));
    describe();
}

void SplitEditor::setSplit(const WordSplit& split)
{
    split_ = split;
    // The word is held as code points; split_.at is used as an index into them.
    letters_ = QString::fromStdString(split.word).toUcs4();
    describe();
    update();
}

QFont SplitEditor::wordFont() const
{
    QFont large = font();
    large.setPointSizeF(large.pointSizeF() * kWordScale);
    return large;
}

QString SplitEditor::letterText(std::size_t letter) const
{
    const uint codePoint = letters_.at(static_cast<qsizetype>(letter));
    // Turns one stored code point back into a string.
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(&codePoint), 1);
}

int SplitEditor::wordLeft() const
{
    return kMargin + kBarWidth;
}

int SplitEditor::letterEdge(std::size_t letter) const
{
    const QFontMetrics metrics(wordFont());
    int x = wordLeft();
    for (std::size_t i = 0; i < letter && i < static_cast<std::size_t>(letters_.size()); ++i)
        x += metrics.horizontalAdvance(letterText(i)) + (i + 1 == split_.at ? 2 * kMargin : 0);
    return x;
}

QSize SplitEditor::sizeHint() const
{
    const QFontMetrics metrics(wordFont());
    // The width is the end of the last letter plus a margin; the height is the font's height plus
    // a margin above and below.
    return {letterEdge(letters_.size()) + 2 * kMargin, metrics.height() + 2 * kMargin};
}

QSize SplitEditor::minimumSizeHint() const
{
    // Narrow enough to shrink to about four average letters, at the full height.
    return {QFontMetrics(wordFont()).averageCharWidth() * 4, sizeHint().height()};
}

void SplitEditor::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setFont(wordFont());
    const QFontMetrics metrics(wordFont());
    const int baseline = kMargin + metrics.ascent();
    const QColor first = palette().color(QPalette::Highlight);
    for (std::size_t i = 0; i < static_cast<std::size_t>(letters_.size()); ++i) {
        // Letters before split_.at are drawn in the highlight colour, the same colour as the bar.
        painter.setPen(i < split_.at ? first : palette().color(QPalette::WindowText));
        painter.drawText(letterEdge(i), baseline, letterText(i));
    }
    if (!letters_.isEmpty()) {
        // The gap after the first syllable is 2 * kMargin wide; the bar stands in its middle.
        const int barX = letterEdge(split_.at) - kMargin;
        painter.fillRect(barX - kBarWidth / 2, kMargin / 2, kBarWidth, height() - kMargin, first);
    }
    if (hasFocus()) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        option.rect = rect().adjusted(1, 1, -1, -1);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
}

void SplitEditor::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || letters_.isEmpty())
        return;
    // The gap nearest the click: the split after the letter whose right
    // half holds it.
    const int x = event->position().toPoint().x();
    // letter moves right while the click lies past the midpoint between letterEdge(letter) and
    // letterEdge(letter + 1). A click in the right half of letter 0 gives 1, a split after the
    // first letter. The result, from 0 to the letter count, is passed on to moveTo.
    std::ptrdiff_t letter = 0;
    while (letter < letters_.size()
           && x > (letterEdge(static_cast<std::size_t>(letter)) + letterEdge(static_cast<std::size_t>(letter) + 1)) / 2)
        ++letter;
    moveTo(letter);
}

void SplitEditor::keyPressEvent(QKeyEvent* event)
{
    // Signed, so Left at 0 gives -1 instead of wrapping around; moveTo hands the value to
    // splitAtLetter.
    const auto at = static_cast<std::ptrdiff_t>(split_.at);
    switch (event->key()) {
    case Qt::Key_Left:
        moveTo(at - 1);
        break;
    case Qt::Key_Right:
        moveTo(at + 1);
        break;
    case Qt::Key_Home:
        // Home moves the split to after the first letter, End to after the last.
        moveTo(1);
        break;
    case Qt::Key_End:
        moveTo(letters_.size());
        break;
    default:
        QWidget::keyPressEvent(event);
    }
}

void SplitEditor::changeEvent(QEvent* event)
{
    // A new font changes wordFont and so the size hints.
    if (event->type() == QEvent::FontChange)
        updateGeometry();
    QWidget::changeEvent(event);
}

void SplitEditor::moveTo(std::ptrdiff_t letter)
{
    const WordSplit moved = splitAtLetter(split_, letter);
    // An unchanged split neither repaints nor emits, so repeated keys at an end send no signals.
    if (moved == split_)
        return;
    split_ = moved;
    describe();
    update();
    emit splitMoved(split_);
}

void SplitEditor::describe()
{
    const QString shown = split_.word.empty() ? tr("nessuna parola") : QString::fromStdString(withMiddleDot(split_));
    setAccessibleDescription(shown);
    // The size hint depends on the word and the split, so the layout is asked to recompute it.
    updateGeometry();
}
