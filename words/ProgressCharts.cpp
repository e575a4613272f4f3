// SPDX-License-Identifier: GPL-3.0-or-later
#include "words/ProgressCharts.h"

#include <QChart>
#include <QCoreApplication>
#include <QDateTime>
#include <QDateTimeAxis>
#include <QLineSeries>
#include <QScatterSeries>
#include <QValueAxis>

#include <algorithm>

namespace {

// Turns a fraction into per cent for the rate chart, and is also the top of that chart's value
// axis.
constexpr qreal kPercent = 100.0;
constexpr qreal kPointSize = 7.0;

// The caller owns the returned chart. Animation is off so that a chart rendered right after it is
// built, as the PDF export does, is drawn in its final state.
QChart* plainChart(const QString& title)
{
    auto* chart = new QChart;
    chart->setTitle(title);
    chart->legend()->hide();
    chart->setAnimationOptions(QChart::NoAnimation);
    return chart;
}

QValueAxis* countAxis(qreal top, const QString& title)
{
    auto* axis = new QValueAxis;
    // The top is at least 1, so that an empty or all-zero series still gets a range with some
    // height: a top of 0 gives 0..1.
    axis->setRange(0, std::max<qreal>(top, 1));
    axis->setLabelFormat("%d");
    axis->setTitleText(title);
    return axis;
}

} // namespace

QChart* knownWordsChart(const ChildProgress& progress)
{
    QChart* chart =
        plainChart(QCoreApplication::translate("ProgressCharts", "Parole conosciute, settimana per settimana"));
    // The line joins the weeks and the scatter marks each one, so a single week still shows as a
    // dot even though a one-point line draws nothing.
    auto* line = new QLineSeries;
    auto* points = new QScatterSeries;
    points->setMarkerSize(kPointSize);
    // Holds the largest known count, which sets the top of the count axis. It stays 0 when there
    // are no weeks.
    std::int64_t top = 0;
    for (const WeekFigures& week : progress.weeks) {
        line->append(static_cast<qreal>(week.startMs), static_cast<qreal>(week.known));
        points->append(static_cast<qreal>(week.startMs), static_cast<qreal>(week.known));
        top = std::max(top, week.known);
    }
    chart->addSeries(line);
    chart->addSeries(points);
    auto* weeks = new QDateTimeAxis;
    weeks->setFormat("dd/MM");
    weeks->setTitleText(QCoreApplication::translate("ProgressCharts", "Settimana"));
    // Half a week of padding on each side keeps the first and last points off the edges. For
    // example, one week starting at s gives s - kWeekMs/2 .. s + kWeekMs/2. With no weeks, the
    // axis keeps its default range.
    if (!progress.weeks.empty()) {
        // A single week still needs a span to be drawn.
        weeks->setRange(QDateTime::fromMSecsSinceEpoch(progress.weeks.front().startMs - kWeekMs / 2, Qt::UTC),
                        QDateTime::fromMSecsSinceEpoch(progress.weeks.back().startMs + kWeekMs / 2, Qt::UTC));
    }
    chart->addAxis(weeks, Qt::AlignBottom);
    QValueAxis* count = countAxis(static_cast<qreal>(top), QCoreApplication::translate("ProgressCharts", "Parole"));
    chart->addAxis(count, Qt::AlignLeft);
    // Qt attaches an axis to a series only once both are in the chart, so this runs after
    // addSeries and addAxis.
    for (QAbstractSeries* series : chart->series()) {
        series->attachAxis(weeks);
        series->attachAxis(count);
    }
    return chart;
}

QChart* rightFirstTimeChart(const ChildProgress& progress)
{
    QChart* chart =
        plainChart(QCoreApplication::translate("ProgressCharts", "Giuste al primo colpo, partita per partita"));
    auto* line = new QLineSeries;
    for (std::size_t i = 0; i < progress.rates.size(); ++i) {
        const GameRate& rate = progress.rates[i];
        // Games are numbered from 1. Rows are clamped to at least 1, so a game with no rows plots
        // 0 % instead of dividing by zero. For example, 3 right of 4 rows gives 75.
        line->append(static_cast<qreal>(i + 1), kPercent * rate.rightFirstTime / std::max(rate.rows, 1));
    }
    chart->addSeries(line);
    auto* games = new QValueAxis;
    // The top is at least 2, so that one game still spans 1..2.
    games->setRange(1, std::max<qreal>(static_cast<qreal>(progress.rates.size()), 2));
    games->setLabelFormat("%d");
    games->setTitleText(QCoreApplication::translate("ProgressCharts", "Partita"));
    chart->addAxis(games, Qt::AlignBottom);
    auto* share = new QValueAxis;
    share->setRange(0, kPercent);
    // Labels such as "50 %".
    share->setLabelFormat("%d %%");
    chart->addAxis(share, Qt::AlignLeft);
    line->attachAxis(games);
    line->attachAxis(share);
    return chart;
}
