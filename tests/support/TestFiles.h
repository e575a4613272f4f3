// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Scratch folders and files for tests. A TempFolder is removed with all it
// holds when it goes out of scope.

#include <QTemporaryDir>
#include <string>
#include <string_view>

class TempFolder {
public:
    TempFolder();
    // The folder's path, ending with "/".
    std::string path() const;
    // Writes bytes to a file below the folder, creating sub-folders; returns its path.
    std::string write(std::string_view relativePath, std::string_view bytes) const;
    // Creates a sub-folder; returns its path.
    std::string makeFolder(std::string_view relativePath) const;

private:
    QTemporaryDir dir_;
};

std::string readFile(const std::string& path);
