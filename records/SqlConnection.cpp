// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/SqlConnection.h"

#include "records/StoreError.h"

#include <charconv>

namespace {

// A static empty string lets text() return a reference for a NULL column.
const std::string kEmpty;

} // namespace

const std::string& SqlRow::text(int column) const
{
    const auto& value = columns_.at(column);
    return value ? *value : kEmpty;
}

std::int64_t SqlRow::integer(int column) const
{
    const std::string& t = text(column);
    if (t.empty())
        return 0;
    std::int64_t n = 0;
    const auto [end, error] = std::from_chars(t.data(), t.data() + t.size(), n);
    // The whole text must be a number: "12" gives 12, while "12a" or "1.5" throw Corrupt. Empty
    // text, including NULL, gives 0.
    if (error != std::errc() || end != t.data() + t.size())
        throw StoreError(StoreFailure::Corrupt, "The record holds \"" + t + "\" where a number belongs");
    return n;
}

bool SqlRow::boolean(int column) const
{
    const std::string& t = text(column);
    // Any other text, such as "f" or "0", reads as false.
    return t == "t" || t == "1" || t == "true";
}
