// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The word editor's lists, kept without reading every picture again. Each
// word is judged by its name at once (parts, status: no file is read) and by
// its picture once a check made elsewhere comes back (checkPicture and a
// thumbnail, a decode each). A new listing keeps the picture's judgement of
// every file whose stamp (fileStamp in core/Platform.h) is unchanged, so
// after an edit only the files it touched are read again.

#include "core/WordLanguage.h"
#include "curate/CatalogueCheck.h"
#include "curate/WordList.h"

#include <QImage>
#include <map>
#include <string>
#include <utility>
#include <vector>

struct ListedFile {
    std::string name;
    std::string stamp;
};

struct ListedFolders {
    std::vector<ListedFile> program;
    std::vector<ListedFile> personal;
};

// The folders' names as the game lists them (game/PictureFolder.h), each
// with its file's stamp; no picture is read. personalFolder may be empty.
// REQUIRES: programFolder ends with "/".
// language chooses the program folder's picture folder.
ListedFolders listFolders(const std::string& programFolder, const std::string& personalFolder,
                          WordLanguage language = WordLanguage::Italian);
std::vector<ListedFile> listPersonalFolder(const std::string& personalFolder);

// A picture to check, and once checked, its judgement and thumbnail.
struct PictureCheck {
    CatalogueEntry entry;
    std::string stamp; // of the file when it was listed
    QImage thumbnail;  // null when Qt's readers cannot show it
    std::string format; // as Qt's readers find it ("jpeg", "png"); empty when none can
};

class CheckedWords {
public:
    // REQUIRES: programFolder ends with "/"; personalFolder may be empty.
    CheckedWords(std::string programFolder, std::string personalFolder, WordLanguage language = WordLanguage::Italian);

    // Takes a new listing of both folders, or of the personal one alone (the
    // program folder's kept as last listed). Returns the pictures to check:
    // those not checked, nor asked for, under the same stamp before.
    std::vector<PictureCheck> takeListing(ListedFolders listing);
    std::vector<PictureCheck> takePersonalListing(std::vector<ListedFile> personal);

    // The checks asked for were dropped: the next listing asks for them again.
    void forgetAsked();

    // A check that came back. Returns the row of its word in its folder's
    // list, or -1, changing nothing, when the file is no longer listed with
    // that stamp (the check was overtaken by a change).
    int takeCheck(const PictureCheck& check);

    // Each sorted by caption.
    const WordLists& lists() const { return lists_; }
    // Whether every listed picture has been checked.
    bool allChecked() const { return unchecked_ == 0; }

private:
    struct Word {
        CatalogueEntry entry;
        std::string stamp;
        bool checked = false;
        bool asked = false;
        QImage thumbnail;
        std::string format;
    };
    using Key = std::pair<PictureSource, std::string>;

    std::vector<PictureCheck> judge(ListedFolders listing);
    void makeLists();
    ListedWord listed(const Word& word) const;

    std::string programFolder_;
    std::string personalFolder_;
    WordLanguage language_;
    std::vector<ListedFile> programFiles_;
    std::vector<Word> words_; // the program folder's, then the personal one's, in listing order
    std::map<Key, std::size_t> wordAt_;
    std::map<Key, int> rowOf_;
    WordLists lists_;
    std::size_t unchecked_ = 0;
};
