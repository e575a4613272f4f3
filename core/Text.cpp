// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Text.h"

#include <QStringDecoder>
#include <array>

namespace {

// Windows-1252 differs from Latin-1 only in 0x80..0x9F. The five codes it
// leaves undefined are shown as the C1 control of the same value.
constexpr std::array<char16_t, 32> kWindows1252High = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                                       0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                                       0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                                       0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Each byte gives one UTF-16 unit: bytes outside 0x80..0x9F keep their value as the code point
// (0xE0 becomes U+00E0), and the rest go through the table.
QString fromWindows1252(std::string_view bytes)
{
    QString text;
    // One byte makes one character, so the byte count is the exact length.
    text.reserve(static_cast<qsizetype>(bytes.size()));
    for (char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        // byte - 0x80 runs from 0 to 31, one index for each of the table's 32 entries.
        if (byte >= 0x80 && byte <= 0x9F)
            text.append(QChar(kWindows1252High[byte - 0x80]));
        else
            text.append(QChar(byte));
    }
    return text;
}

} // namespace

QString displayText(std::string_view bytes)
{
    // Stateless, so a sequence cut off at the end counts as an error instead of waiting for more
    // bytes.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
    // One invalid sequence anywhere sends the whole text to Windows-1252: "citt" followed by the
    // single byte 0xE0 is not UTF-8 and falls back, while pure ASCII returns here.
    if (!utf8.hasError())
        return text;
    return fromWindows1252(bytes);
}

std::string bytesFromUser(const QString& text)
{
    // toStdString gives UTF-8, the same encoding displayText tries first.
    return text.toStdString();
}

QByteArrayList toByteArrayList(const std::vector<std::string>& texts)
{
    // Bytes pass unchanged both ways; no text encoding is applied in either direction.
    QByteArrayList list;
    list.reserve(static_cast<qsizetype>(texts.size()));
    for (const std::string& text : texts)
        list.append(QByteArray::fromStdString(text));
    return list;
}

std::vector<std::string> toTexts(const QByteArrayList& list)
{
    std::vector<std::string> texts;
    texts.reserve(static_cast<std::size_t>(list.size()));
    for (const QByteArray& text : list)
        texts.push_back(text.toStdString());
    return texts;
}
