// SPDX-License-Identifier: GPL-3.0-or-later
// lingue.txt bytes read into the entries of the language list, through the
// reader the flag uses, and each entry turned into its language file name.

#include "lang/LanguageFileName.h"
#include "lang/LanguageList.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

void require(bool condition)
{
    if (!condition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::vector<std::string> entries = splitLanguageLines(text);

    // At least one entry; no entry holds a line end or what follows code 26.
    require(!entries.empty());
    std::size_t kept = 0;
    for (const auto& entry : entries) {
        require(entry.find('\r') == std::string::npos);
        require(entry.find('\x1A') == std::string::npos);
        kept += entry.size();
        const auto fileName = languageFileName("/quendo/", entry);
        if (fileName) {
            require(fileName->rfind("/quendo/", 0) == 0);
            require(fileName->find('/', 8) == std::string::npos);
        }
    }
    require(kept <= size);
    return 0;
}
