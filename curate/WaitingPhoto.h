// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A photo dropped or chosen in the word editor, waiting for its word.

#include <QImage>
#include <QString>
#include <string>

struct WaitingPhoto {
    QString path;
    QImage square;
    QString word;     // the word its file name suggests; may be empty
    std::string name; // the picture name that word gives; empty when none
};
