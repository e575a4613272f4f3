// SPDX-License-Identifier: GPL-3.0-or-later
// CSV as the export writes it and as class lists come from spreadsheets.

#include "records/Csv.h"
#include "records/TextEncoding.h"

#include <gtest/gtest.h>

TEST(Csv, QuotesOnlyTheFieldsThatNeedIt)
{
    // Only fields holding a comma, a quote, LF or CR are quoted, with each inner quote doubled; an
    // empty field stays bare, and the line always ends in CR LF, even when a field holds a bare
    // LF.
    EXPECT_EQ(csvLine({"ca-sa", "", "a,b", "say \"hi\"", "two\nlines", "cr\r"}),
              "ca-sa,,\"a,b\",\"say \"\"hi\"\"\",\"two\nlines\",\"cr\r\"\r\n");
}

TEST(Csv, ReadsWhatSpreadsheetsWrite)
{
    // Each case pairs a name for the trace with an input text and the field lists expected, record
    // by record.
    const struct {
        const char* name;
        const char* text;
        std::vector<std::vector<std::string>> records;
    } cases[] = {
        {"plain lines, LF", "a,b\nc,d\n", {{"a", "b"}, {"c", "d"}}},
        {"CR LF, no last line end", "a,b\r\nc,d", {{"a", "b"}, {"c", "d"}}},
        {"byte order mark", "\xEF\xBB\xBFNome\r\nAnna\r\n", {{"Nome"}, {"Anna"}}},
        {"quotes, doubled quote, separator and line break inside",
         "\"De Rossi, Anna\",\"say \"\"ciao\"\"\"\n\"two\r\nlines\",x\n",
         {{"De Rossi, Anna", "say \"ciao\""}, {"two\r\nlines", "x"}}},
        {"semicolons when the first line has no comma",
         "Nome;Immagine\nAnna, B.;casa\n",
         {{"Nome", "Immagine"}, {"Anna, B.", "casa"}}},
        {"blank line and empty fields", "a\n\n,\n", {{"a"}, {""}, {"", ""}}},
        {"empty text", "", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::vector<std::string>> records;
        // Only the fields are compared here; the line number each record carries is checked after
        // the loop.
        for (const CsvRecord& r : parseCsv(c.text))
            records.push_back(r.fields);
        EXPECT_EQ(records, c.records);
    }
    // Lines are counted across a quoted line break.
    const auto records = parseCsv("\"a\nb\"\nc\n");
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[1].line, 3);
}

TEST(Csv, AQuoteNeverClosedOrTextAfterItNamesTheLine)
{
    try {
        parseCsv("a\n\"b\nc\n");
        FAIL();
    } catch (const Exception& e) {
        EXPECT_STREQ(e.what(), "Line 2: a quote is never closed");
    }
    try {
        parseCsv("a\n\"b\"c\n");
        FAIL();
    } catch (const Exception& e) {
        EXPECT_STREQ(e.what(), "Line 2: text after a closing quote");
    }
}

// A field written by csvLine is read back unchanged, whatever it holds.
TEST(Csv, WrittenFieldsReadBackUnchanged)
{
    // Each field is chosen to need quoting, or to need keeping as it is: surrounding spaces, a mix
    // of separator, quote and LF, and multibyte UTF-8.
    const std::vector<std::string> fields = {"", ",", "\"", "\r\n", " a ", "x\"y,z\nw", "Nicol\xC3\xB2"};
    // Two written lines in a row show that the CR LF ending closes each record and nothing runs
    // into the next.
    const auto records = parseCsv(csvLine(fields) + csvLine(fields));
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].fields, fields);
    EXPECT_EQ(records[1].fields, fields);
}

TEST(TextEncoding, Utf8StaysAndWindows1252BecomesUtf8)
{
    EXPECT_EQ(utf8FromUtf8OrWindows1252("Zo\xC3\xAB"), "Zo\xC3\xAB");
    // Text that is not valid UTF-8 is read as Windows-1252, so each byte becomes its UTF-8 form,
    // here two bytes for 0xF2 and three for 0x80.
    EXPECT_EQ(utf8FromUtf8OrWindows1252("Nicol\xF2 \x80"), "Nicol\xC3\xB2 \xE2\x82\xAC");
    // Overlong forms, surrogates and cut sequences are not UTF-8.
    for (const char* bad : {"\xC0\xAF", "\xED\xA0\x80", "ab\xE2\x82", "\xF5\x80\x80\x80"})
        EXPECT_FALSE(isValidUtf8(bad)) << bad;
    // A four-byte sequence in range passes, so the check accepts more than one- to three-byte
    // forms.
    EXPECT_TRUE(isValidUtf8("\xF0\x9F\x90\xB1"));
}
