// SPDX-License-Identifier: GPL-3.0-or-later
#include "words/ProgressExport.h"

#include "curate/ReasonTexts.h"
#include "words/ChildPageView.h"
#include "words/ClassGridView.h"

#include <QChartView>
#include <QLabel>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTableWidget>

#include <algorithm>
#include <cerrno>
#include <functional>

namespace {

// Every size below is in device dots at this resolution.
constexpr int kResolution = 150; // dots per inch
constexpr int kLineHeight = 32;  // dots, for 10 pt text at kResolution
constexpr int kGap = 20;
constexpr int kNameWidth = 300;
constexpr int kCellWidth = 90;
constexpr int kChartHeight = 450;

// Why a file could not be written, as the editor words the system's errors:
// Qt's own error text is the system's, in English.
// REQUIRES: systemError is the errno right after the failure.
QString writeFailure(const QFileDevice& file, int systemError = errno)
{
    return reasonText(Failure{FailureCode::CannotWrite, {file.fileName().toStdString()}, systemError});
}

// A PDF into a file that only takes its name when the whole PDF is written.
class PdfFile {
public:
    // file_ is declared before writer_, so it exists before the writer is given it. The open is
    // tried here, but a failure is only reported by write, using the errno kept straight after the
    // open, before the writer's setup can change it.
    PdfFile(const QString& path, QPageLayout::Orientation orientation) : file_(path), writer_(&file_)
    {
        opened_ = file_.open(QIODevice::WriteOnly);
        openError_ = errno;
        writer_.setResolution(kResolution);
        writer_.setPageSize(QPageSize(QPageSize::A4));
        writer_.setPageOrientation(orientation);
        writer_.setCreator("Quendo");
    }

    // Paints the pages with paint, then keeps the file.
    bool write(const std::function<void(QPdfWriter&, QPainter&)>& paint, QString& error)
    {
        // Reports a failed open with the errno saved in the constructor.
        if (!opened_) {
            error = writeFailure(file_, openError_);
            return false;
        }
        QPainter painter;
        // cancelWriting makes sure the save never replaces the existing file.
        if (!painter.begin(&writer_)) {
            error = QObject::tr("Il PDF non si può scrivere");
            file_.cancelWriting();
            return false;
        }
        // 10 pt text matches kLineHeight at kResolution.
        QFont font = painter.font();
        font.setPointSize(10);
        painter.setFont(font);
        paint(writer_, painter);
        // The painter is ended before commit so the writer has finished the PDF in file_ first.
        painter.end();
        // commit puts the whole file in place; on failure writeFailure reads errno from the failed
        // commit.
        if (!file_.commit()) {
            error = writeFailure(file_);
            return false;
        }
        return true;
    }

private:
    QSaveFile file_;
    QPdfWriter writer_;
    bool opened_ = false;
    int openError_ = 0;
};

// Writes lines of cells down the page, starting a new page when full.
class LinePainter {
public:
    // Keeps references, so it must not outlive the writer or the painter. y_ starts at 0, the top
    // of the first page.
    LinePainter(QPdfWriter& writer, QPainter& painter) : writer_(writer), painter_(painter) {}

    int width() const { return painter_.viewport().width(); }
    // Given by reference so callers can draw free-form content (the summary, the charts) and then
    // move the cursor past it.
    int& y() { return y_; }

    // Starts a new page only when the rest of this page is shorter than height, and then resets
    // the cursor to the top.
    void need(int height)
    {
        if (y_ + height > painter_.viewport().height()) {
            writer_.newPage();
            y_ = 0;
        }
    }

    // A cell without a width takes what is left of the line: with widths {300, 90} on a 1200-dot
    // line, a third cell gets 810. Text is elided to leave half a gap before the next cell.
    void line(const QStringList& cells, const QList<int>& widths, bool bold = false)
    {
        need(kLineHeight);
        QFont font = painter_.font();
        font.setBold(bold);
        painter_.setFont(font);
        int x = 0;
        for (int i = 0; i < cells.size(); ++i) {
            const int w = i < widths.size() ? widths[i] : width() - x;
            painter_.drawText(QRect(x, y_, w, kLineHeight), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                              painter_.fontMetrics().elidedText(cells[i], Qt::ElideRight, w - kGap / 2));
            x += w;
        }
        // Bold is switched back off so the next call starts plain.
        font.setBold(false);
        painter_.setFont(font);
        y_ += kLineHeight;
    }

    // A table of the widget's rows, its headers in bold.
    void table(const QTableWidget& table)
    {
        const int columns = table.columnCount();
        // The columns share the width equally. The max avoids dividing by zero when the table has
        // no columns.
        QList<int> widths(columns, width() / std::max(columns, 1));
        QStringList headers;
        for (int c = 0; c < columns; ++c)
            headers << table.horizontalHeaderItem(c)->text();
        line(headers, widths, true);
        for (int r = 0; r < table.rowCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < columns; ++c)
                cells << (table.item(r, c) ? table.item(r, c)->text() : QString());
            line(cells, widths);
        }
        y_ += kGap;
    }

private:
    QPdfWriter& writer_;
    QPainter& painter_;
    int y_ = 0;
};

// What the colours mean, on one line at y.
void paintLegend(QPainter& painter, int y)
{
    // Each entry is a square swatch inset 4 dots inside the line height, then its text. The next
    // entry starts after the text's advance plus two gaps.
    int x = 0;
    for (const WordProgress progress : {WordProgress::Known, WordProgress::Learning, WordProgress::NotMet}) {
        painter.fillRect(QRect(x, y + 4, kLineHeight - 8, kLineHeight - 8), ClassGridView::colourOf(progress));
        x += kLineHeight;
        const QString text = ClassGridView::textOf(progress);
        painter.drawText(QRect(x, y, kNameWidth, kLineHeight), Qt::AlignVCenter, text);
        x += painter.fontMetrics().horizontalAdvance(text) + 2 * kGap;
    }
}

} // namespace

bool writeChildPagePdf(const QString& path, const ChildPageView& page, QString& error)
{
    PdfFile pdf(path, QPageLayout::Portrait);
    return pdf.write(
        [&](QPdfWriter& writer, QPainter& painter) {
            LinePainter lines(writer, painter);
            // The summary gets two word-wrapped lines, and the cursor then moves below them plus a
            // gap.
            painter.drawText(QRect(0, 0, lines.width(), 2 * kLineHeight), Qt::TextWordWrap, page.summary()->text());
            lines.y() = 2 * kLineHeight + kGap;
            // Each chart goes to a new page if it does not fit, and is rendered at full width.
            for (QChartView* chart : {page.knownChart(), page.rateChart()}) {
                lines.need(kChartHeight);
                chart->render(&painter, QRectF(0, lines.y(), lines.width(), kChartHeight));
                lines.y() += kChartHeight + kGap;
            }
            lines.table(*page.weeks());
            lines.table(*page.words());
        },
        error);
}

bool writeClassGridPdf(const QString& path, const ClassGrid& grid, QString& error)
{
    PdfFile pdf(path, QPageLayout::Landscape);
    return pdf.write(
        [&](QPdfWriter& writer, QPainter& painter) {
            // The number of word columns that fit beside the name column, at least 1. For example,
            // a viewport 1650 dots wide gives (1650 - 300) / 90 = 15.
            const int perPage = std::max(1, (painter.viewport().width() - kNameWidth) / kCellWidth);
            // The first == 0 test makes an empty word list still draw one page with the children
            // and the legend. Each pass covers words first..last-1.
            for (std::size_t first = 0; first < grid.words.size() || first == 0; first += perPage) {
                // Each later slice of words starts on a new page.
                if (first > 0)
                    writer.newPage();
                const std::size_t last = std::min(grid.words.size(), first + perPage);
                int y = 0;
                QFont bold = painter.font();
                bold.setBold(true);
                painter.setFont(bold);
                painter.drawText(QRect(0, y, kNameWidth, kLineHeight), Qt::AlignVCenter, ClassGridView::tr("Bambino"));
                // Word headers are elided to the cell width minus 4 dots.
                for (std::size_t w = first; w < last; ++w)
                    painter.drawText(QRect(kNameWidth + int(w - first) * kCellWidth, y, kCellWidth, kLineHeight),
                                     Qt::AlignCenter,
                                     painter.fontMetrics().elidedText(QString::fromStdString(grid.words[w]),
                                                                      Qt::ElideRight, kCellWidth - 4));
                bold.setBold(false);
                painter.setFont(bold);
                y += kLineHeight;
                for (std::size_t c = 0; c < grid.children.size(); ++c) {
                    if (y + kLineHeight > painter.viewport().height()) {
                        writer.newPage();
                        y = 0;
                    }
                    painter.drawText(QRect(0, y, kNameWidth, kLineHeight), Qt::AlignVCenter,
                                     QString::fromStdString(grid.children[c].name));
                    // grid.cells is indexed [child][word]. Each fill is inset 2 dots, so
                    // neighbouring colours stay apart.
                    for (std::size_t w = first; w < last; ++w) {
                        const QRect cell(kNameWidth + int(w - first) * kCellWidth, y, kCellWidth, kLineHeight);
                        painter.fillRect(cell.adjusted(2, 2, -2, -2), ClassGridView::colourOf(grid.cells[c][w]));
                    }
                    y += kLineHeight;
                }
                // The legend needs a gap plus a line below the last row, else it moves to a new
                // page.
                if (y + kGap + kLineHeight > painter.viewport().height()) {
                    writer.newPage();
                    y = 0;
                }
                paintLegend(painter, y + kGap);
                if (grid.words.empty())
                    break;
            }
        },
        error);
}

bool writeTextFile(const QString& path, const std::string& text, QString& error)
{
    // QSaveFile replaces the target only on commit. A short write counts as a failure, and errno
    // from whichever step failed goes into the message.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)
        || file.write(text.data(), static_cast<qint64>(text.size())) != static_cast<qint64>(text.size())
        || !file.commit()) {
        error = writeFailure(file);
        return false;
    }
    return true;
}
