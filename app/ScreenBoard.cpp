// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ScreenBoard.h"

#include "app/BoardControls.h"
#include "app/CaseCheckBox.h"
#include "app/Panel.h"
#include "app/ShowWordPicture.h"

#include "core/Platform.h"

std::string ScreenBoard::caption(BoardPanel panel) const
{
    // Every call looks the panel up through controls_ afresh, which is why the game may be made
    // before the controls exist.
    return controls_.panel(panel)->caption();
}

void ScreenBoard::setCaption(BoardPanel panel, const std::string& caption)
{
    controls_.panel(panel)->setCaption(caption);
}

void ScreenBoard::setEnabled(BoardPanel panel, bool enabled)
{
    controls_.panel(panel)->setEnabled(enabled);
}

void ScreenBoard::setShown(BoardPanel panel, bool shown)
{
    controls_.panel(panel)->setVisible(shown);
}

bool ScreenBoard::upperCaseChosen() const
{
    return controls_.letterCaseBox()->isChecked();
}

// The picture is fitted to the frame's outer size, with the file path resolved from the catalogue
// word by picturePathOf_.
void ScreenBoard::showWordPicture(const std::string& gameWord)
{
    ::showWordPicture(*controls_.picture(), controls_.pictureFrame()->size(), picturePathOf_(gameWord));
}

std::string ScreenBoard::pictureFileStamp(const std::string& gameWord) const
{
    // Stamp of the same path showWordPicture loads, so both refer to one file.
    return fileStamp(picturePathOf_(gameWord));
}
