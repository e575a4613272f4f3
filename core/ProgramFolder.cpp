// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ProgramFolder.h"

#include <QCoreApplication>
#include <QFile>

std::string programFolder()
{
    // encodeName keeps the folder's bytes as the file system spells them.
    return QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString() + "/";
}
