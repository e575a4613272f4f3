// SPDX-License-Identifier: GPL-3.0-or-later
#include "lang/IntegerText.h"

#include "core/Exceptions.h"

#include <cstdint>
#include <optional>
#include <string>

namespace {

// The limits are kept in 64 bits so that a magnitude can be compared before it is narrowed to int.
constexpr std::int64_t kLargestDecimal = 2147483647;
// This is one more than the largest positive value, so "-2147483648" is accepted while
// "2147483648" is refused.
constexpr std::int64_t kLargestNegative = 2147483648;
constexpr std::int64_t kLargestHexadecimal = 0xFFFFFFFF;

std::optional<int> digitValue(char c, int base)
{
    // A value of -1 marks a byte that is not a digit in this base, such as 'a' in base 10.
    int value = -1;
    if (c >= '0' && c <= '9')
        value = c - '0';
    else if (base == 16 && c >= 'a' && c <= 'f')
        value = c - 'a' + 10;
    else if (base == 16 && c >= 'A' && c <= 'F')
        value = c - 'A' + 10;
    if (value < 0)
        return std::nullopt;
    return value;
}

// All of digits as one number not above limit; nothing else may be there.
std::optional<std::int64_t> parseDigits(std::string_view digits, int base, std::int64_t limit)
{
    if (digits.empty())
        return std::nullopt;
    std::int64_t number = 0;
    for (char c : digits) {
        const auto digit = digitValue(c, base);
        if (!digit)
            return std::nullopt;
        // The number is at most the limit before this step, and base is at most 16, so the product
        // stays well inside 64 bits.
        number = number * base + *digit;
        // Checked at every digit, so a long run of digits cannot overflow.
        if (number > limit)
            return std::nullopt;
    }
    return number;
}

std::optional<int> parseInteger(std::string_view text)
{
    // Only spaces are skipped. A tab, or a blank after the digits, reaches parseDigits and makes
    // the text invalid.
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    if (text.empty())
        return std::nullopt;

    if (text.front() == '$') {
        const auto pattern = parseDigits(text.substr(1), 16, kLargestHexadecimal);
        if (!pattern)
            return std::nullopt;
        // "$FFFFFFFF" gives 4294967295, whose 32-bit pattern read as an int is -1.
        return static_cast<int>(static_cast<std::uint32_t>(*pattern));
    }

    const bool negative = text.front() == '-';
    if (negative || text.front() == '+')
        text.remove_prefix(1);
    // A lone "-" or "+" leaves no digits and fails. A sign before "$" also fails, because "$" is
    // not a decimal digit.
    const auto magnitude = parseDigits(text, 10, negative ? kLargestNegative : kLargestDecimal);
    if (!magnitude)
        return std::nullopt;
    return static_cast<int>(negative ? -*magnitude : *magnitude);
}

} // namespace

int strToInt(std::string_view text)
{
    if (const auto number = parseInteger(text))
        return *number;
    // The message quotes the text exactly as given, leading spaces included.
    throw EConvertError("'" + std::string(text) + "' is not a valid integer value");
}
