// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's view of the board: the window's panels, check box and picture.

#include "game/BoardView.h"

class TPrincipale;

class ScreenBoard : public BoardView {
public:
    // REQUIRES: window outlives this; its controls exist before the first call.
    explicit ScreenBoard(TPrincipale& window) : window_(window) {}

    std::string caption(BoardPanel panel) const override;
    void setCaption(BoardPanel panel, const std::string& caption) override;
    void setEnabled(BoardPanel panel, bool enabled) override;
    void setShown(BoardPanel panel, bool shown) override;
    bool upperCaseChosen() const override;
    void showWordPicture(const std::string& gameWord) override;
    std::string pictureFileStamp(const std::string& gameWord) const override;

private:
    TPrincipale& window_;
};
