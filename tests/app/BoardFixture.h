// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The real window Principale offscreen, over a scratch program folder of
// small real JPEG pictures, with the deal's draws fixed and the error box
// replaced by a recorder. Input goes in as QTest mouse and key events.

#include "ScriptedRandom.h"

#include "app/Principale.h"
#include "game/BoardRoles.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>

#include <QPoint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class Panel;
class QWidget;

class BoardFixture : public ::testing::Test {
protected:
    static inline const int kPlayPanel = panelNumber({BoardRole::Play});
    static inline const int kScorePanel = panelNumber({BoardRole::Score});
    static inline const int kWordLine = panelNumber({BoardRole::WordLine});

    void SetUp() override;
    void TearDown() override;

    // Each picture gets its own size, so the one on show can be told apart.
    void addPictures(const std::vector<std::string>& names);
    void addBrokenPicture(const std::string& name);
    // Pictures in the user's personal folder, each of the given width.
    void addPersonalPicture(const std::string& name, int width);
    // With a start language, as `quendo --language` opens it.
    void openWindow(std::optional<WordLanguage> startLanguage = std::nullopt);

    Panel* panel(int number) const;
    Panel* tile(int number) const { return window_->tile(number); }
    Panel* slot(int row) const { return window_->slot(row); }
    Panel* restPanel(int row) const { return window_->restPanel(row); }
    std::string caption(int number) const;
    // The file name of the picture on show, without its folder.
    std::string pictureShown() const;
    // The first tile showing the text, or null.
    Panel* tileShowing(const std::string& text) const;

    // Deals the named catalogue words to rows 1 ... 10 with shuffle s.
    void deal(const std::vector<std::string>& rowWords, int shuffle = 0);
    // Fixes the draws of the next deal, however it is asked for.
    void prepareDeal(const std::vector<std::string>& rowWords, int shuffle = 0);
    // A deal whose draws are given as catalogue indices (none for an empty one).
    void dealIndices(std::vector<int> indices, int shuffle);

    void click(QWidget* widget);
    void press(QWidget* widget);
    void moveWithButton(QWidget* widget, QPoint at = {});
    void release(QWidget* widget, QPoint at = {});
    void drag(QWidget* from, QWidget* to, QPoint at = {});
    void hover(QWidget* widget, QPoint at = {});
    // The shape of the drag cursor, or Qt::ArrowCursor when none is set.
    Qt::CursorShape cursorShape() const;

    // What the error box would have said, as the user reads it.
    std::string pictureFailureText(const std::string& name) const;

    TempFolder program_;
    std::unique_ptr<TPrincipale> window_;
    ScriptedRandom* random_ = nullptr;
    std::vector<std::string> messages_;
};
