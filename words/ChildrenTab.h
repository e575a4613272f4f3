// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The children who play, as a teacher keeps them: a first name and a
// picture from the shipped ones, by which a child who cannot read yet finds
// herself in the game. Adding, renaming, a new picture and removing (with
// every record of the child) go straight to the record; no passwords. With
// a school's server it also says how many games' events wait on this
// machine for the server to come back.
//
// A fresh install has no record file, and opening the tab makes none: the
// file comes with the first child added.

#include "curate/WordList.h"
#include "records/Records.h"

#include <QWidget>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class CatalogueWorker;
class QTimer;
class WordGrid;

class ChildrenTab : public QWidget {
    Q_OBJECT

public:
    // Asks a yes-or-no question; true for yes. Tests answer without a box.
    using Asker = std::function<bool(QWidget* parent, const QString& question)>;

    // programFolder ends with "/"; its pictures are the ones to choose from.
    // The record is the one records.conf and the XDG folders name.
    explicit ChildrenTab(std::string programFolder, QWidget* parent = nullptr);
    ChildrenTab(std::string programFolder, StoreChoice choice, QWidget* parent = nullptr);
    ~ChildrenTab() override;

    void setAsker(Asker asker) { asker_ = std::move(asker); }

    QListWidget* childList() const { return children_; }
    QLineEdit* nameField() const { return name_; }
    WordGrid* pictureGrid() const { return pictures_; }
    QPushButton* addButton() const { return add_; }
    QPushButton* saveButton() const { return save_; }
    QPushButton* removeButton() const { return remove_; }
    // The last outcome, good or bad.
    QString message() const;
    // How many events wait for the server; empty with a local record.
    QString waitingLine() const;

public slots:
    void addChild();
    void saveChild();
    void removeChild();
    // Reads the children and the spool again.
    void refresh();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void build();
    void showPictures();
    void showThumbnail(std::uint64_t row, const QImage& thumbnail);
    void showChildIcons();
    void childSelected();
    void tell(const QString& text, bool failure);
    void updateWaiting();
    void updateButtons();
    std::optional<Child> selectedChild() const;
    // The name typed, cleaned; empty, with the reason told, when it cannot
    // be one or another child than except has it.
    std::string nameToSave(const std::string& except);
    std::string pictureToSave() const;

    std::string programFolder_;
    // None when records.conf cannot be read; configFault_ says why.
    std::optional<Records> records_;
    QString configFault_;
    Asker asker_;
    std::vector<Child> known_;
    std::vector<std::string> shipped_;
    bool picturesShown_ = false;
    // The pictures to choose from, as the grid shows them; their thumbnails
    // are read on the worker's thread, so the tab opens at once.
    std::vector<ListedWord> pictureWords_;
    CatalogueWorker* thumbnails_;

    QLabel* messageBar_;
    QLabel* waiting_;
    QListWidget* children_;
    QLineEdit* name_;
    WordGrid* pictures_;
    QPushButton* add_;
    QPushButton* save_;
    QPushButton* remove_;
    QTimer* waitingTimer_;
};
