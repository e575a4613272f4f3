// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The teacher's pages beside the words in quendo-words: the window's own
// content becomes the first tab, "Progressi" and "Esercizio" follow. The
// record is opened on the pages' worker thread the first time a page is
// shown, and each page reads it again whenever it is shown.

#include "words/StoreWorker.h"

#include <string>
#include <vector>

class QMainWindow;
class QTabWidget;
class TeacherSettings;

// words: the catalogue's word keys. settings must outlive the window.
// Returns the tabs, the window's new central widget.
QTabWidget* addTeacherPages(QMainWindow& window, StoreWorker::Opener openStore, TeacherSettings& settings,
                            std::vector<std::string> words);
