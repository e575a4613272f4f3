// SPDX-License-Identifier: GPL-3.0-or-later
#include "words/ChildPageView.h"

#include "words/ClassGridView.h"
#include "words/ProgressCharts.h"

#include <QChart>
#include <QChartView>
#include <QDateTime>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Minutes are truncated by integer division: 119999 ms shows as "1 min".
constexpr std::int64_t kMsPerMinute = 60 * 1000;
constexpr int kChartHeight = 220;

// Builds a read-only table with one column per header and no rows yet. The parent owns it, and the
// accessible name identifies it.
QTableWidget* table(const QStringList& headers, const QString& name, QWidget* parent)
{
    auto* t = new QTableWidget(0, static_cast<int>(headers.size()), parent);
    t->setHorizontalHeaderLabels(headers);
    t->setAccessibleName(name);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->verticalHeader()->hide();
    t->horizontalHeader()->setStretchLastSection(true);
    return t;
}

// QChartView::setChart releases the previous chart without deleting it. The old pointer is
// therefore read first and deleted after the swap, so repeated showPage calls do not pile up
// charts.
void setChart(QChartView* view, QChart* chart)
{
    QChart* old = view->chart();
    view->setChart(chart);
    delete old;
}

QString minutes(std::int64_t ms)
{
    return ChildPageView::tr("%1 min").arg(ms / kMsPerMinute);
}

} // namespace

// summary_ is made in the initialiser list and the other widgets in the body. From top to bottom
// the layout is: the summary, the two charts side by side, then the tables in a splitter.
ChildPageView::ChildPageView(QWidget* parent) : QWidget(parent), summary_(new QLabel(this))
{
    summary_->setWordWrap(true);
    knownChart_ = new QChartView(this);
    rateChart_ = new QChartView(this);
    for (QChartView* view : {knownChart_, rateChart_}) {
        view->setRenderHint(QPainter::Antialiasing);
        view->setMinimumHeight(kChartHeight);
    }
    knownChart_->setAccessibleName(tr("Grafico delle parole conosciute"));
    rateChart_->setAccessibleName(tr("Grafico delle giuste al primo colpo"));
    weeks_ = table({tr("Settimana"), tr("Parole incontrate"), tr("Conosciute"), tr("Ancora sbagliate"), tr("Partite"),
                    tr("Tempo")},
                   tr("Settimana per settimana"), this);
    words_ = table({tr("Parola"), tr("A che punto"), tr("Partite"), tr("Giuste al primo colpo"),
                    tr("Sillabe sbagliate messe sulla parola")},
                   tr("Parola per parola"), this);
    // Setting the indicator before enabling sorting makes the word table open sorted by word,
    // ascending.
    words_->horizontalHeader()->setSortIndicator(0, Qt::AscendingOrder);
    words_->setSortingEnabled(true);

    auto* charts = new QHBoxLayout;
    charts->addWidget(knownChart_);
    charts->addWidget(rateChart_);
    auto* tables = new QSplitter(Qt::Horizontal, this);
    tables->addWidget(weeks_);
    tables->addWidget(words_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(summary_);
    layout->addLayout(charts);
    // Stretch 1 gives the splitter with the tables all the leftover height.
    layout->addWidget(tables, 1);
}

QString ChildPageView::summaryText(const Child& child, const ChildProgress& progress)
{
    // Each arg fills the next placeholder in order, %1 to %6, so these calls must stay in the
    // order of the placeholders.
    return tr("%1: %2 parole incontrate, %3 conosciute, %4 ancora sbagliate; %5 partite, %6")
        .arg(QString::fromStdString(child.name))
        .arg(progress.wordsMet())
        .arg(progress.wordsKnown())
        .arg(progress.wordsStillMissed())
        .arg(progress.games)
        .arg(minutes(progress.timePlayedMs));
}

QString ChildPageView::confusionText(const WordStanding& word)
{
    // Yields "SYL ×n" pairs joined by commas. A word with no wrong syllables gives an empty cell.
    QStringList parts;
    for (const SyllableCount& s : word.wrongSyllables)
        parts << QStringLiteral("%1 ×%2").arg(QString::fromStdString(s.syllable)).arg(s.count);
    return parts.join(", ");
}

void ChildPageView::showPage(const Child& child, const ChildProgress& progress)
{
    // Copies are kept so that child() and progress() return exactly what is on screen.
    child_ = child;
    progress_ = progress;
    summary_->setText(summaryText(child, progress));
    setChart(knownChart_, knownWordsChart(progress));
    setChart(rateChart_, rightFirstTimeChart(progress));

    weeks_->setRowCount(static_cast<int>(progress.weeks.size()));
    // Newest week first: the one a teacher looks for.
    for (int i = 0; i < weeks_->rowCount(); ++i) {
        // Reverse index: with 3 weeks, row 0 shows weeks[2] and row 2 shows weeks[0].
        const WeekFigures& week = progress.weeks[progress.weeks.size() - 1 - i];
        // The date is taken in UTC, so a week's start day does not shift with the local time zone.
        const QStringList cells = {QDateTime::fromMSecsSinceEpoch(week.startMs, Qt::UTC).date().toString("dd/MM/yyyy"),
                                   QString::number(week.wordsMet),
                                   QString::number(week.known),
                                   QString::number(week.stillMissed),
                                   QString::number(week.games),
                                   minutes(week.timePlayedMs)};
        for (int c = 0; c < cells.size(); ++c)
            weeks_->setItem(i, c, new QTableWidgetItem(cells[c]));
    }

    // With sorting on, each setItem can re-sort rows and later items at index i would land on
    // moved rows. Sorting stays off while the table is filled.
    words_->setSortingEnabled(false);
    words_->setRowCount(static_cast<int>(progress.words.size()));
    for (int i = 0; i < words_->rowCount(); ++i) {
        const WordStanding& word = progress.words[i];
        auto* name = new QTableWidgetItem(QString::fromStdString(word.word));
        auto* standing = new QTableWidgetItem(ClassGridView::textOf(word.progress));
        standing->setBackground(ClassGridView::colourOf(word.progress));
        auto* games = new QTableWidgetItem;
        // Numbers are stored as qlonglong in the display role so that sorting compares them as
        // numbers (9 before 10), not as text.
        games->setData(Qt::DisplayRole, static_cast<qlonglong>(word.games));
        auto* right = new QTableWidgetItem;
        right->setData(Qt::DisplayRole, static_cast<qlonglong>(word.rightFirstTime));
        words_->setItem(i, 0, name);
        words_->setItem(i, 1, standing);
        words_->setItem(i, 2, games);
        words_->setItem(i, 3, right);
        words_->setItem(i, 4, new QTableWidgetItem(confusionText(word)));
    }
    // Re-enabling sorting re-sorts the rows by the current indicator column.
    words_->setSortingEnabled(true);
}
