// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the game needs of the screen. The window implements it; tests use a
// fake. Captions are read back through it wherever what the player sees
// decides the outcome (a language file may have rewritten a caption).

#include "game/BoardRoles.h"

#include <string>

class BoardView {
public:
    virtual ~BoardView() = default;

    virtual std::string caption(BoardPanel panel) const = 0;
    virtual void setCaption(BoardPanel panel, const std::string& caption) = 0;
    virtual void setEnabled(BoardPanel panel, bool enabled) = 0;
    virtual void setShown(BoardPanel panel, bool shown) = 0;
    // The letter-case check box's choice: capitals when set.
    virtual bool upperCaseChosen() const = 0;
    // Loads the word's picture into the picture control and fits it to its
    // frame; a picture that cannot be shown throws.
    virtual void showWordPicture(const std::string& gameWord) = 0;
    // Tells one state of the word's picture file from another (its identity,
    // size and modification time), without reading it.
    virtual std::string pictureFileStamp(const std::string& gameWord) const = 0;
};
