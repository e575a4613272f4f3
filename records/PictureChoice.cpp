// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/PictureChoice.h"

#include "core/AsciiCase.h"

#include <algorithm>
#include <map>

namespace {

std::string withoutHyphens(std::string_view word)
{
    std::string spelled;
    for (char c : word)
        if (c != '-')
            spelled += c;
    return spelled;
}

} // namespace

// The first pass looks for a key equal to the typed word, and the second for a key that matches
// once its hyphens are removed. So an exact key match always wins. "Gatto" misses "gat-to" in the
// first pass but matches "gatto" in the second.
std::optional<std::string> shippedPictureNamed(const std::vector<std::string>& shipped, std::string_view typed)
{
    for (const std::string& key : shipped)
        if (equalIgnoringAsciiCase(key, typed))
            return key;
    for (const std::string& key : shipped)
        if (equalIgnoringAsciiCase(withoutHyphens(key), typed))
            return key;
    return std::nullopt;
}

std::string freePicture(const std::vector<std::string>& shipped, const std::vector<Child>& children)
{
    // Sorting a copy makes the choice independent of the order the shipped list comes in.
    std::vector<std::string> sorted = shipped;
    std::sort(sorted.begin(), sorted.end());
    std::map<std::string, int> uses;
    for (const Child& child : children)
        ++uses[child.picture];
    std::string best;
    int fewest = 0;
    for (const std::string& key : sorted) {
        const int n = uses.count(key) ? uses[key] : 0;
        // Taking a key only when its count is strictly lower keeps the earliest sorted key on
        // ties. The loop stops at the first unused key. With uses a=2, b=0, c=0 it returns b.
        if (best.empty() || n < fewest) {
            best = key;
            fewest = n;
        }
        if (n == 0)
            break;
    }
    return best;
}
