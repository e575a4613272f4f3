// SPDX-License-Identifier: GPL-3.0-or-later
#include "curate/WordFromFileName.h"

#include "game/WordPictureName.h"

#include <QFileInfo>

namespace {

bool readsAsWord(const QString& text)
{
    // Rejects an empty name, more than one "-", or a "-" at either end. For example, "gat-to"
    // passes, while "-gatto" and "a-b-c" fail.
    if (text.isEmpty() || text.count(u'-') > 1 || text.startsWith(u'-') || text.endsWith(u'-'))
        return false;
    for (const QChar character : text) {
        if (!character.isLetter() && character != u'-')
            return false;
    }
    return true;
}

} // namespace

QString wordFromFileName(const QString& fileName)
{
    // Drops folders and only the last extension. "gat.to.jpg" gives "gat.to", which the dot then
    // rejects.
    const QString base = QFileInfo(fileName).completeBaseName();
    if (!readsAsWord(base))
        return {};
    return QString::fromStdString(lowerCaseWord(base.toStdString()));
}
