// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Photos and folders for the word editor's tests.

#include <QColor>
#include <QImage>
#include <stdexcept>
#include <string>

// Writes a photo of one colour at path, in the format its extension names.
inline void writePhoto(const std::string& path, int width = 40, int height = 30, QColor colour = Qt::red)
{
    QImage photo(width, height, QImage::Format_RGB32);
    photo.fill(colour);
    if (!photo.save(QString::fromStdString(path)))
        throw std::runtime_error("cannot write the photo " + path);
}
