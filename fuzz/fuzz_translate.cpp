// SPDX-License-Identifier: GPL-3.0-or-later
// A language file applied by Translate to a small component tree shaped like
// the program's. The bytes go to a real file, as the translator reads one.
//
// Input: entries for Properties, one a line, up to the first NUL byte, then
// the file; without a NUL the whole input is the file. The entries of the
// board's translator and one entry for each property kind are always there.

#include "ComponentTree.h"

#include "core/Exceptions.h"
#include "lang/Language.h"

#include <QApplication>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace {

const std::vector<std::string> kFixedEntries = {
    "Principale.Esci.Caption",    "Principale.Panel32.Caption", "Principale.Panel34.Caption",
    "Principale.Panel35.Caption", "Principale.Caption",         "Principale.Panel35.Tag",
    "Principale.Panel34.Lines",   "Principale.Panel32.Items",   "Principale.Control.Width",
    "Principale.Esci.Hint",       "Principale.Esci.Checked",
};

struct Workspace {
    QTemporaryDir folder;
    std::string languageFile;
};

Workspace* workspace = nullptr;

std::vector<std::string> entriesOf(std::string_view lines)
{
    std::vector<std::string> entries = kFixedEntries;
    while (!lines.empty()) {
        const auto end = std::min(lines.find('\n'), lines.size());
        entries.emplace_back(lines.substr(0, end));
        lines.remove_prefix(std::min(end + 1, lines.size()));
    }
    return entries;
}

void writeFile(const std::string& path, std::string_view bytes)
{
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        std::abort();
    if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size())
        std::abort();
    std::fclose(file);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication application(*argc, *argv);
    static Workspace space;
    space.languageFile = space.folder.filePath("fuzz.lng").toStdString();
    workspace = &space;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const auto nul = input.find('\0');
    const std::string_view file = nul == std::string_view::npos ? input : input.substr(nul + 1);
    writeFile(workspace->languageFile, file);

    ComponentTree tree;
    TLanguage language;
    language.setRoot(&tree.application);
    language.setProperties(entriesOf(nul == std::string_view::npos ? std::string_view() : input.substr(0, nul)));
    language.setLanguageFile(workspace->languageFile);
    try {
        language.Translate();
    } catch (const EConvertError&) {
    }
    return 0;
}
