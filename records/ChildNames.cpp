// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/ChildNames.h"

#include "core/AsciiCase.h"
#include "core/Trim.h"
#include "records/TextEncoding.h"

namespace {

// Texts shorter than this never match by id prefix, so a short name cannot pick a child by the
// start of its id.
constexpr std::size_t kShortestIdPrefix = 8;

} // namespace

CleanName cleanChildName(std::string_view typed)
{
    // The name is trimmed before every check, so a name of spaces alone is empty.
    typed = trim(typed);
    CleanName clean;
    if (typed.empty()) {
        clean.fault = "the name is empty";
        return clean;
    }
    for (char c : typed) {
        // Bytes below 0x20 and DEL are refused. Bytes from 0x80 up pass, since they may be UTF-8
        // or Windows-1252.
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
            clean.fault = "the name holds a control character";
            return clean;
        }
    }
    clean.name = utf8FromUtf8OrWindows1252(typed);
    // The limit counts the bytes after conversion. For example, 99 letters plus a Windows-1252 é
    // is 100 bytes typed but 101 in UTF-8, so it is refused. The name is still filled in alongside
    // the fault.
    if (clean.name.size() > kLongestChildName)
        clean.fault = "the name is longer than " + std::to_string(kLongestChildName) + " bytes";
    return clean;
}

bool sameChildName(std::string_view a, std::string_view b)
{
    return equalIgnoringAsciiCase(a, b);
}

std::vector<Child> childrenNamed(const std::vector<Child>& children, std::string_view text)
{
    // There are three passes, each tried only when the one before found nobody: exact name, then
    // name ignoring ASCII case, then id prefix.
    std::vector<Child> found;
    for (const Child& child : children)
        if (child.name == text)
            found.push_back(child);
    if (!found.empty())
        return found;
    for (const Child& child : children)
        if (sameChildName(child.name, text))
            found.push_back(child);
    // For example, a 5-character text that names nobody returns empty here, without looking at
    // ids.
    if (!found.empty() || text.size() < kShortestIdPrefix)
        return found;
    for (const Child& child : children)
        if (child.id.compare(0, text.size(), text) == 0)
            found.push_back(child);
    return found;
}
