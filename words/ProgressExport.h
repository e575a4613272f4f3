// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The class view and a child's page as PDF (to print or keep) and as CSV
// (for a spreadsheet). Each file is written whole or not at all: a failure
// leaves what was there and gives the reason in error.

#include "records/ProgressFigures.h"

#include <QString>

class ChildPageView;

// The page as shown: its summary, both charts, the weeks and the words.
bool writeChildPagePdf(const QString& path, const ChildPageView& page, QString& error);
// The grid on as many A4 landscape pages as its words need, each page
// naming the children again.
bool writeClassGridPdf(const QString& path, const ClassGrid& grid, QString& error);
bool writeTextFile(const QString& path, const std::string& text, QString& error);
