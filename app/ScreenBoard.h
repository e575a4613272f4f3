// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's view of the board: its panels, check box and picture.

#include "game/BoardView.h"

#include <functional>
#include <string>

class BoardControls;

class ScreenBoard : public BoardView {
public:
    // Where a word's picture file is.
    using PicturePathOf = std::function<std::string(const std::string& gameWord)>;

    // REQUIRES: controls outlive this; they exist before the first call, so
    // the game may be made before the window's controls are.
    ScreenBoard(const BoardControls& controls, PicturePathOf picturePathOf)
        : controls_(controls), picturePathOf_(std::move(picturePathOf))
    {
    }

    std::string caption(BoardPanel panel) const override;
    void setCaption(BoardPanel panel, const std::string& caption) override;
    void setEnabled(BoardPanel panel, bool enabled) override;
    void setShown(BoardPanel panel, bool shown) override;
    bool upperCaseChosen() const override;
    void showWordPicture(const std::string& gameWord) override;
    std::string pictureFileStamp(const std::string& gameWord) const override;

private:
    const BoardControls& controls_;
    PicturePathOf picturePathOf_;
};
