// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/Csv.h"

namespace {

// The UTF-8 byte order mark that spreadsheets put first.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

char separatorOf(std::string_view text)
{
    // Only the first line decides. With no line feed in the text, the whole text is that line.
    const std::string_view firstLine = text.substr(0, text.find('\n'));
    bool inQuotes = false;
    bool comma = false;
    bool semicolon = false;
    for (char c : firstLine) {
        // Quotes are tracked only to ignore separators inside quoted headings, such as "Nome,
        // cognome".
        if (c == '"')
            inQuotes = !inQuotes;
        else if (!inQuotes && c == ',')
            comma = true;
        else if (!inQuotes && c == ';')
            semicolon = true;
    }
    // For example, "Nome;Figura" gives ';', while "a;b,c" and a line with neither character give
    // ','.
    return semicolon && !comma ? ';' : ',';
}

} // namespace

std::string csvLine(const std::vector<std::string>& fields)
{
    std::string line;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0)
            line += ',';
        const std::string& field = fields[i];
        // A field without a comma, quote or line break is written as it is, spaces included.
        if (field.find_first_of(",\"\r\n") == std::string::npos) {
            line += field;
            continue;
        }
        line += '"';
        for (char c : field) {
            // Each quote inside a field is doubled. For example, say "hi" becomes "say ""hi""" in
            // the output. An empty field list gives just CR LF.
            if (c == '"')
                line += '"';
            line += c;
        }
        line += '"';
    }
    line += "\r\n";
    return line;
}

std::vector<CsvRecord> parseCsv(std::string_view text)
{
    if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark)
        text.remove_prefix(kByteOrderMark.size());
    const char separator = separatorOf(text);

    std::vector<CsvRecord> records;
    // line counts physical lines, line breaks inside quoted fields included. Each record keeps the
    // line it starts on.
    int line = 1;
    std::size_t i = 0;
    // The loop ends at the end of the text, so a final line feed adds no empty record, and an
    // empty text gives no records.
    while (i < text.size()) {
        CsvRecord record;
        record.line = line;
        std::string field;
        bool recordEnded = false;
        while (!recordEnded) {
            // A quote only opens a field at the field's start. A quote met later is kept as an
            // ordinary character.
            if (i < text.size() && text[i] == '"') {
                const int opened = line;
                ++i;
                for (;;) {
                    if (i >= text.size())
                        throw Exception("Line " + std::to_string(opened) + ": a quote is never closed");
                    const char c = text[i++];
                    if (c == '"') {
                        // A doubled quote inside quotes stands for one quote. A single quote
                        // closes the field.
                        if (i < text.size() && text[i] == '"') {
                            field += '"';
                            ++i;
                            continue;
                        }
                        break;
                    }
                    // A line feed inside quotes stays in the field and advances the line count.
                    if (c == '\n')
                        ++line;
                    field += c;
                }
                // After a closing quote, only a separator, a line end or the end of the text may
                // follow. The error names the current line, which for a multi-line field is where
                // it closes.
                if (i < text.size() && text[i] != separator && text[i] != '\r' && text[i] != '\n')
                    throw Exception("Line " + std::to_string(line) + ": text after a closing quote");
            }
            while (i < text.size() && text[i] != separator && text[i] != '\n') {
                // A CR is dropped only right before an LF or at the end of the text. A lone CR
                // elsewhere stays in the field.
                if (!(text[i] == '\r' && (i + 1 == text.size() || text[i + 1] == '\n')))
                    field += text[i];
                ++i;
            }
            record.fields.push_back(std::move(field));
            field.clear();
            // A separator always opens another field. So "a," gives the two fields "a" and "".
            if (i < text.size() && text[i] == separator) {
                ++i;
            } else {
                recordEnded = true;
                if (i < text.size()) {
                    // Only LF ends a line. A CR before it was already left out of the field.
                    ++i; // the line feed
                    ++line;
                }
            }
        }
        records.push_back(std::move(record));
    }
    return records;
}
