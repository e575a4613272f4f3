// SPDX-License-Identifier: GPL-3.0-or-later
#include "words/TeacherPages.h"

#include "words/PracticeTab.h"
#include "words/ProgressTab.h"

#include <QMainWindow>
#include <QTabWidget>

QTabWidget* addTeacherPages(QMainWindow& window, StoreWorker::Opener openStore, TeacherSettings& settings,
                            std::vector<std::string> words)
{
    // takeCentralWidget() hands the words page back without deleting it, as setCentralWidget()
    // below would; when the window had none, Progressi is the first tab.
    QWidget* wordsPage = window.takeCentralWidget();
    auto* pages = new QTabWidget(&window);
    pages->setAccessibleName(QTabWidget::tr("Pagine dell'insegnante"));
    // A child of the tabs, so it goes with them, and its destructor then waits for the job under
    // way.
    auto* worker = new StoreWorker(std::move(openStore), pages);
    auto* progress = new ProgressTab(*worker, words, pages);
    auto* practice = new PracticeTab(*worker, settings, std::move(words), pages);
    if (wordsPage)
        pages->addTab(wordsPage, QTabWidget::tr("Parole"));
    pages->addTab(progress, QTabWidget::tr("Progressi"));
    pages->addTab(practice, QTabWidget::tr("Esercizio"));
    // Connected after the tabs are added, so only a switch to a page makes it read the record
    // again.
    QObject::connect(pages, &QTabWidget::currentChanged, pages, [pages, progress, practice](int) {
        if (pages->currentWidget() == progress)
            progress->reload();
        else if (pages->currentWidget() == practice)
            practice->reload();
    });
    window.setCentralWidget(pages);
    return pages;
}
