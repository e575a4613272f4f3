// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/ProgressCsv.h"

#include "records/Csv.h"
#include "records/ProgressReport.h"

namespace {

// Minutes played are whole minutes, truncated: 119,999 ms of play is written as 1.
constexpr std::int64_t kMsPerMinute = 60 * 1000;
// Only the leading characters of utcTimeText are kept, because a week starts at midnight and the
// time part would say nothing.
constexpr std::size_t kDateLength = 10; // "2026-12-16"

// Joins the counts with "; " only between entries, so a word with no wrong syllables gets an empty
// field.
std::string syllablesText(const std::vector<SyllableCount>& syllables)
{
    std::string text;
    for (const SyllableCount& s : syllables)
        text += (text.empty() ? "" : "; ") + s.syllable + " " + std::to_string(s.count);
    return text;
}

} // namespace

std::string childProgressCsv(const ChildProgress& progress)
{
    std::string csv = csvLine({"word", "progress", "games", "right_first_time", "wrong_syllables"});
    for (const WordStanding& word : progress.words)
        csv += csvLine({word.word, progressName(word.progress), std::to_string(word.games),
                        std::to_string(word.rightFirstTime), syllablesText(word.wrongSyllables)});
    // A line of one empty field separates the table of words from the table of weeks.
    csv += csvLine({""});
    csv += csvLine({"week", "words_met", "known", "still_missed", "games", "minutes_played"});
    for (const WeekFigures& week : progress.weeks)
        csv += csvLine({utcTimeText(week.startMs).substr(0, kDateLength), std::to_string(week.wordsMet),
                        std::to_string(week.known), std::to_string(week.stillMissed), std::to_string(week.games),
                        std::to_string(week.timePlayedMs / kMsPerMinute)});
    return csv;
}

std::string classGridCsv(const ClassGrid& grid)
{
    std::vector<std::string> header = {"child"};
    header.insert(header.end(), grid.words.begin(), grid.words.end());
    std::string csv = csvLine(header);
    // The rows of cells run parallel to the children, and each row must hold one cell per word so
    // the lines match the header, as classGrid builds them.
    for (std::size_t c = 0; c < grid.children.size(); ++c) {
        std::vector<std::string> line = {grid.children[c].name};
        for (const WordProgress cell : grid.cells[c])
            line.push_back(progressName(cell));
        csv += csvLine(line);
    }
    return csv;
}
