// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A child's page: the totals, the two charts, the weeks, and the words with
// the syllables the child confuses on each.

#include "records/ProgressFigures.h"
#include "records/RecordEvent.h"

#include <QWidget>

class QChartView;
class QLabel;
class QTableWidget;

class ChildPageView : public QWidget {
    Q_OBJECT
public:
    explicit ChildPageView(QWidget* parent = nullptr);

    void showPage(const Child& child, const ChildProgress& progress);
    const Child& child() const { return child_; }
    const ChildProgress& progress() const { return progress_; }

    QLabel* summary() const { return summary_; }
    QTableWidget* weeks() const { return weeks_; }
    QTableWidget* words() const { return words_; }
    QChartView* knownChart() const { return knownChart_; }
    QChartView* rateChart() const { return rateChart_; }

    // "Anna: 3 words met, 1 known, 1 still missed; 3 games, 5 min".
    static QString summaryText(const Child& child, const ChildProgress& progress);
    // "GAT ×2, LI ×1".
    static QString confusionText(const WordStanding& word);

private:
    Child child_;
    ChildProgress progress_;
    QLabel* summary_;
    QChartView* knownChart_;
    QChartView* rateChart_;
    QTableWidget* weeks_;
    QTableWidget* words_;
};
