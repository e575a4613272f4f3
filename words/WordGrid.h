// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A grid of word pictures, each captioned with its split ("gat·to") and,
// when the game cannot deal or show it, the reason.

#include "curate/WordList.h"

#include <QIcon>
#include <QListWidget>
#include <map>
#include <string>
#include <vector>

class WordGrid : public QListWidget {
    Q_OBJECT
public:
    explicit WordGrid(QWidget* parent = nullptr);

    void showWords(const std::vector<ListedWord>& words);
    // The picture name of the selected word; empty when none is.
    std::string selectedName() const;
    // Selects the word with this picture name, if shown; returns whether it is.
    bool selectName(const std::string& name);
    // The item showing a picture name, or nullptr.
    QListWidgetItem* itemNamed(const std::string& name) const;

    // The short reason shown under a word the game cannot deal or show.
    static QString reasonText(const ListedWord& word);

protected:
    void changeEvent(QEvent* event) override;

private:
    void updateGridSize();
    QIcon thumbnailOf(const std::string& path);

    struct Thumbnail {
        std::string stamp;  // fileStamp() of the picture it was made from
        QIcon icon;
    };
    // The grid is shown again after every change; a picture that did not
    // change is not read again.
    std::map<std::string, Thumbnail> thumbnails_;
};
