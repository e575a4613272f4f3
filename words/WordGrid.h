// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A grid of word pictures, each captioned with its split ("gat·to") and,
// when the game cannot deal or show it, the reason. The thumbnails come
// with the words, made elsewhere; a word whose picture is not read yet
// keeps the place of its thumbnail empty.

#include "curate/WordList.h"

#include <QIcon>
#include <QListWidget>
#include <string>
#include <unordered_map>
#include <vector>

class WordGrid : public QListWidget {
    Q_OBJECT
public:
    // The side of the square a thumbnail fits in, in logical pixels.
    static constexpr int kThumbnailSide = 96;

    explicit WordGrid(QWidget* parent = nullptr);

    void showWords(const std::vector<ListedWord>& words);
    // Shows the word at row again, where it changed in place.
    // REQUIRES: the words shown hold the same name at row.
    void showWord(int row, const ListedWord& word);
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
    void fill(QListWidgetItem* item, const ListedWord& word);
    QIcon iconOf(const ListedWord& word);

    // The icons of the thumbnails shown, by QImage::cacheKey(), so that a
    // list shown again makes no pixmap again.
    std::unordered_map<qint64, QIcon> icons_;
    QIcon pending_;
};
