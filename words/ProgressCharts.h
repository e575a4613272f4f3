// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The two charts of a child's page (Qt Charts).

#include "records/ProgressFigures.h"

class QChart;

// Words known at the end of each week the child played, by date.
QChart* knownWordsChart(const ChildProgress& progress);
// The share of rows read right first time in each game, in per cent, by
// game number.
QChart* rightFirstTimeChart(const ChildProgress& progress);
