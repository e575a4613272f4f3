// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/ProgressReport.h"

#include "records/Csv.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

namespace {

constexpr std::int64_t kMsPerSecond = 1000;
constexpr std::int64_t kSecondsPerMinute = 60;
constexpr std::int64_t kMinutesPerHour = 60;

// Drops the smallest unit once a larger one is present. 303000 ms gives 303 s, 5 min and 0 h, so
// "5 min 3 s". 3725000 ms gives 1 h and 62 min, so "1 h 2 min", and its 5 seconds are left out.
// Integer division truncates, so anything under a second gives "0 s".
std::string duration(std::int64_t ms)
{
    const std::int64_t seconds = ms / kMsPerSecond;
    const std::int64_t minutes = seconds / kSecondsPerMinute;
    const std::int64_t hours = minutes / kMinutesPerHour;
    if (hours > 0)
        return std::to_string(hours) + " h " + std::to_string(minutes % kMinutesPerHour) + " min";
    if (minutes > 0)
        return std::to_string(minutes) + " min " + std::to_string(seconds % kSecondsPerMinute) + " s";
    return std::to_string(seconds) + " s";
}

// Characters, not bytes, so accented words line up.
std::size_t displayWidth(const std::string& text)
{
    // Counts every byte that is not a UTF-8 continuation byte (10xxxxxx), so one per code point:
    // "è" is two bytes but counts as 1.
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

std::string padded(const std::string& text, std::size_t width)
{
    const std::size_t shown = displayWidth(text);
    // Text already as wide as width, or wider, comes back unchanged and is never cut.
    return text + std::string(shown < width ? width - shown : 0, ' ');
}

std::string rightAligned(const std::string& text, std::size_t width)
{
    // Uses the byte length, which equals the shown width for the digit strings passed here.
    return std::string(text.size() < width ? width - text.size() : 0, ' ') + text;
}

// "GAT (2), LI" for the table; "GAT 2; LI 1" for CSV, every count given.
std::string tableSyllables(const WordFigures& word)
{
    std::string text;
    for (const SyllableCount& s : word.wrongSyllables) {
        // A count of 1 shows the syllable alone, without "(1)".
        text += (text.empty() ? "" : ", ") + s.syllable;
        if (s.count > 1)
            text += " (" + std::to_string(s.count) + ")";
    }
    return text;
}

std::string csvSyllables(const WordFigures& word)
{
    std::string text;
    for (const SyllableCount& s : word.wrongSyllables)
        text += (text.empty() ? "" : "; ") + s.syllable + " " + std::to_string(s.count);
    return text;
}

} // namespace

std::string reportText(const Child& child, const ChildReport& report)
{
    std::string text = child.name + " (" + child.picture + "): " + std::to_string(report.gamesPlayed)
        + (report.gamesPlayed == 1 ? " game, " : " games, ") + std::to_string(report.gamesWon) + " won, "
        + duration(report.timePlayedMs) + " played\n";
    // With no words, only the summary line is returned, and no table heading is written.
    if (report.words.empty())
        return text;
    // Starts at 4, the width of the "word" heading, so the column is never narrower than its
    // heading.
    std::size_t wordWidth = 4;
    for (const WordFigures& word : report.words)
        wordWidth = std::max(wordWidth, displayWidth(word.word));
    const std::string gamesHeading = "games";
    const std::string rightHeading = "right first time";
    text +=
        "\n" + padded("word", wordWidth) + "  " + gamesHeading + "  " + rightHeading + "  wrong syllables dropped\n";
    for (const WordFigures& word : report.words) {
        // Each count is right-aligned to the width of its own heading, so the digits end where
        // "games" and "right first time" end.
        text += padded(word.word, wordWidth) + "  " + rightAligned(std::to_string(word.games), gamesHeading.size())
            + "  " + rightAligned(std::to_string(word.rightFirstTime), rightHeading.size()) + "  "
            + tableSyllables(word);
        // A word without wrong syllables leaves the row ending in padding spaces. Trimming stops
        // at the previous '\n', so earlier lines are untouched.
        while (!text.empty() && text.back() == ' ')
            text.pop_back();
        text += '\n';
    }
    return text;
}

std::string reportCsv(const ChildReport& report)
{
    // Unlike the table, wrong_syllables gives every count here, even 1.
    std::string csv = csvLine({"word", "games", "right_first_time", "wrong_syllables"});
    for (const WordFigures& word : report.words)
        csv +=
            csvLine({word.word, std::to_string(word.games), std::to_string(word.rightFirstTime), csvSyllables(word)});
    return csv;
}

std::string utcTimeText(std::int64_t ms)
{
    // Floor division keeps times before 1970 right. For ms = -1, C++ truncation gives 0 s and -1
    // ms, so one second is taken off to give -1 s, and rest becomes (-1 + 1000) % 1000 = 999.
    const std::time_t seconds = static_cast<std::time_t>(ms / kMsPerSecond - (ms % kMsPerSecond < 0 ? 1 : 0));
    const std::int64_t rest = ((ms % kMsPerSecond) + kMsPerSecond) % kMsPerSecond;
    std::tm utc{};
    // gmtime_r is the POSIX reentrant form and fills utc without shared static state. tm_year
    // counts from 1900 and tm_mon from 0, hence the additions below.
    gmtime_r(&seconds, &utc);
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", utc.tm_year + 1900, utc.tm_mon + 1,
                  utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, static_cast<int>(rest));
    return text;
}

std::string exportCsvHeader()
{
    // Fifteen columns: the first seven come from every event, and the last eight from the
    // kind-specific part that exportCsvLines adds.
    return csvLine({"event", "child", "child_name", "machine", "time_utc", "kind", "game", "row", "word", "syllable",
                    "rest", "right", "ms_since_deal", "duration_ms", "language"});
}

std::string exportCsvLines(const GameRecordEvent& event, const std::string& childName)
{
    // These are the seven columns every kind shares. line appends the eight kind-specific ones, so
    // each call must pass exactly eight values to stay under the header.
    std::vector<std::string> fields = {event.id,      event.childId,           childName,
                                       event.machine, utcTimeText(event.atMs), eventKindName(event.kind),
                                       event.gameId};
    const auto line = [&](const std::vector<std::string>& rest) {
        std::vector<std::string> all = fields;
        all.insert(all.end(), rest.begin(), rest.end());
        return csvLine(all);
    };
    switch (event.kind) {
    case EventKind::Deal: {
        std::string lines;
        for (std::size_t i = 0; i < event.words.size(); ++i) {
            const DealtWord& w = event.words[i];
            // Rows are numbered from 1, as the board numbers them. right, ms_since_deal and
            // duration_ms stay empty for a deal.
            lines += line({std::to_string(i + 1), w.word, w.firstSyllable, w.rest, "", "", "", event.language});
        }
        // A deal with no rows still gives one line, so the event still appears in the export.
        return lines.empty() ? line({"", "", "", "", "", "", "", event.language}) : lines;
    }
    case EventKind::Drop:
        return line({std::to_string(event.row), event.word, event.syllable, "", event.right ? "yes" : "no",
                     std::to_string(event.sinceDealMs), "", ""});
    case EventKind::Preview:
        return line({std::to_string(event.row), event.word, "", "", "", "", "", ""});
    case EventKind::Won:
        return line({"", "", "", "", "", "", std::to_string(event.durationMs), ""});
    }
    // Reached only for a value outside the four named kinds, and gives no line.
    return {};
}
