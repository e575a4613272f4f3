// SPDX-License-Identifier: GPL-3.0-or-later
#include "lang/StringListText.h"

#include "core/Trim.h"

namespace {

constexpr std::string_view kDefaultSeparator = ",";

} // namespace

std::vector<std::string> splitAtSeparator(std::string_view value, std::string_view separator)
{
    std::vector<std::string> items;
    if (separator.empty())
        separator = kDefaultSeparator; // an empty one would match everywhere
    // With ",", the value "a, b,,c," gives "a", "b", "", "c"; the empty piece after the final
    // comma is dropped.
    for (auto at = value.find(separator); at != std::string_view::npos; at = value.find(separator)) {
        items.emplace_back(trim(value.substr(0, at)));
        value.remove_prefix(at + separator.size());
    }
    if (const auto last = trim(value); !last.empty())
        items.emplace_back(last);
    return items;
}

std::string separatorFromText(std::string_view text)
{
    // A separator of " " becomes ",", while " ; " is kept with its blanks and must then match
    // exactly.
    if (trim(text).empty())
        return std::string(kDefaultSeparator);
    return std::string(text);
}
