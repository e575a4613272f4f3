// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestFiles.h"

#include <QDir>
#include <QFileInfo>
#include <fstream>
#include <iterator>
#include <stdexcept>

TempFolder::TempFolder()
{
    // QTemporaryDir reports a failed creation through isValid, so the constructor throws instead
    // of handing out a bad path.
    if (!dir_.isValid())
        throw std::runtime_error("cannot create a temporary folder");
}

std::string TempFolder::path() const
{
    // The trailing slash lets callers append a relative path directly.
    return dir_.path().toStdString() + "/";
}

std::string TempFolder::write(std::string_view relativePath, std::string_view bytes) const
{
    const std::string full = path() + std::string(relativePath);
    // The result of mkpath is not checked; a folder that could not be made shows up as the write
    // failure below.
    QDir().mkpath(QFileInfo(QString::fromStdString(full)).absolutePath());
    std::ofstream out(full, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out)
        throw std::runtime_error("cannot write " + full);
    return full;
}

std::string TempFolder::makeFolder(std::string_view relativePath) const
{
    const std::string full = path() + std::string(relativePath);
    QDir().mkpath(QString::fromStdString(full));
    return full;
}

std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    // Reads the whole file as bytes; a missing file gives an empty string.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
