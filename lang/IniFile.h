// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reads values from an INI file with the observable rules of the Windows
// profile functions (GetPrivateProfileStringA), which language files were
// written for, parsed by libinih. The dialect:
//   - "[name]" starts a section; "key = value" lines belong to it. Blanks
//     around the key and the value are dropped; the first "=" (or ":") on
//     the line ends the key, so a value may hold "=".
//   - Section and key names compare ignoring the case of a-z / A-Z.
//   - The first occurrence of a key in the section wins.
//   - A line whose first non-blank character is ";" is a comment. There are
//     no comments after a value, and no continuation lines.
//   - A value in matching single or double quotes loses the quotes.
//   - A value arrives cut to its first 1023 bytes (a buffer of 1024).
//   - Lines end at LF (CR LF too); a leading UTF-8 byte order mark is skipped.
//   - A missing or unreadable file reads as if every key were missing.
// Each read parses the file afresh, as the profile function did.

#include <string>
#include <string_view>

class IniFile {
public:
    // The longest value a read returns, in bytes.
    static constexpr std::size_t kValueLimit = 1023;

    // The file is not opened here.
    explicit IniFile(std::string fileName);

    const std::string& fileName() const { return fileName_; }

    // The value of key in section, or defaultValue when the file, the
    // section or the key is missing. Blanks around key are ignored.
    std::string readString(std::string_view section, std::string_view key, std::string_view defaultValue) const;

private:
    std::string fileName_;
};
