// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A photo dropped or chosen in the word editor, waiting for its word.

#include "core/WordLanguage.h"

#include <QImage>
#include <QString>
#include <QStringList>
#include <optional>
#include <string>

struct WaitingPhoto {
    QString path;
    QImage square;
    QString word;     // the word its file name suggests; may be empty
    std::string name; // the picture name that word gives; empty when none
};

// The photo at path read for the editor, squared on white, with the word and
// name its file name suggests in language; an unreadable one adds its reason
// to problems instead.
std::optional<WaitingPhoto> readWaitingPhoto(const QString& path, WordLanguage language, QStringList& problems);
