// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ScreenBoard.h"

#include "app/CaseCheckBox.h"
#include "app/Panel.h"
#include "app/Principale.h"
#include "app/ShowWordPicture.h"

#include "core/Platform.h"

std::string ScreenBoard::caption(BoardPanel panel) const
{
    return window_.panel(panel)->caption();
}

void ScreenBoard::setCaption(BoardPanel panel, const std::string& caption)
{
    window_.panel(panel)->setCaption(caption);
}

void ScreenBoard::setEnabled(BoardPanel panel, bool enabled)
{
    window_.panel(panel)->setEnabled(enabled);
}

void ScreenBoard::setShown(BoardPanel panel, bool shown)
{
    window_.panel(panel)->setVisible(shown);
}

bool ScreenBoard::upperCaseChosen() const
{
    return window_.letterCaseBox()->isChecked();
}

void ScreenBoard::showWordPicture(const std::string& gameWord)
{
    ::showWordPicture(*window_.picture(), window_.pictureFrame()->size(), window_.picturePathOf(gameWord));
}

std::string ScreenBoard::pictureFileStamp(const std::string& gameWord) const
{
    return fileStamp(window_.picturePathOf(gameWord));
}
