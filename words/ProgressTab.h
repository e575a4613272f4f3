// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Progressi": what each child can read. A line per child, the class view
// over the words of the current set, and a child's page; each printable to
// PDF and exportable as CSV. The record is read on the worker's thread.

#include "records/ProgressFigures.h"

#include <QWidget>
#include <functional>
#include <string>
#include <vector>

class ChildPageView;
class ClassGridView;
class QLabel;
class QTabWidget;
class QTableWidget;
class StoreWorker;

class ProgressTab : public QWidget {
    Q_OBJECT
public:
    // Asks where to save; an empty answer cancels. Tests answer without a
    // dialog.
    using PathChooser = std::function<QString(QWidget* parent, const QString& suggestedName, const QString& filter)>;

    // setWords: the word keys of the current set, the class view's columns.
    // The worker must outlive the tab.
    ProgressTab(StoreWorker& worker, std::vector<std::string> setWords, QWidget* parent = nullptr);

    void setPathChooser(PathChooser chooser) { chooser_ = std::move(chooser); }

    QTableWidget* childList() const { return childList_; }
    ClassGridView* classView() const { return classView_; }
    ChildPageView* childPage() const { return childPage_; }
    QTabWidget* views() const { return views_; }
    QString message() const;

    // Each false with the message shown when the file could not be written.
    bool exportClassPdf(const QString& path);
    bool exportClassCsv(const QString& path);
    bool exportChildPdf(const QString& path);
    bool exportChildCsv(const QString& path);

public slots:
    // Reads the children and the class view again.
    void reload();
    // Reads a child's page and shows it.
    void showChild(int row);
    void orderHardestFirst();

signals:
    void classShown();
    void pageShown();

private:
    void showClass(const ClassGrid& grid);
    void tell(const QString& text, bool failure);
    void exportWith(const QString& suggestedName, const QString& filter, bool (ProgressTab::*write)(const QString&));

    StoreWorker& worker_;
    std::vector<std::string> setWords_;
    PathChooser chooser_;
    QTableWidget* childList_;
    QTabWidget* views_;
    ClassGridView* classView_;
    ChildPageView* childPage_;
    QLabel* message_;
};
