// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/RecordQueries.h"

#include "records/StoreError.h"

#include <algorithm>
#include <map>

ChildReport queryChildReport(SqlConnection& connection, const std::string& childId)
{
    ChildReport report;
    // All three queries below take this one-value list, each binding the child id as $1.
    const SqlParams child = {childId};
    // One pass over the child's games in events_child_game.
    connection.query("SELECT count(*), COALESCE(SUM(dealt), 0), COALESCE(SUM(won), 0), COALESCE(SUM(span), 0) FROM"
                     " (SELECT max(CASE WHEN kind = 'deal' THEN 1 ELSE 0 END) AS dealt,"
                     "  max(CASE WHEN kind = 'won' THEN 1 ELSE 0 END) AS won,"
                     "  max(at_ms) - min(at_ms) AS span"
                     "  FROM events WHERE child_id = $1 GROUP BY game_id) AS games",
                     child, [&](const SqlRow& row) {
                         // The inner query folds each game into flags and a span: dealt is 1 if
                         // the game has a deal, won is 1 if it has a won event, and span is its
                         // last at_ms minus its first. gamesPlayed sums dealt, so a game without a
                         // deal is not counted. COALESCE gives 0 when the child has no events.
                         // Example: a game dealt and won over 120000 ms, plus a game only dealt,
                         // gives 2 played, 1 won and 120000 ms.
                         report.gamesPlayed = row.integer(1);
                         report.gamesWon = row.integer(2);
                         report.timePlayedMs = row.integer(3);
                     });

    // Keyed by word so that the two queries below merge into one entry per word. std::map orders
    // keys by bytes, which gives report.words its byte order.
    std::map<std::string, WordFigures> words;
    // Right first time: the first drop on the word's row of that game.
    connection.query("SELECT w.word, count(*),"
                     " SUM(CASE WHEN (SELECT d.is_right FROM events d"
                     "  WHERE d.game_id = w.game_id AND d.row_index = w.row_index AND d.kind = 'drop'"
                     "  ORDER BY d.since_deal_ms, d.at_ms LIMIT 1) THEN 1 ELSE 0 END)"
                     " FROM dealt_words w WHERE w.child_id = $1 GROUP BY w.word",
                     child, [&](const SqlRow& row) {
                         // There is one row per word from dealt_words. The subquery takes each
                         // dealt row's earliest drop, by since_deal_ms and then at_ms, and scores
                         // 1 only when it was right, so a row never dropped on scores 0. count(*)
                         // is the number of the child's dealt rows for the word.
                         WordFigures& figures = words[row.text(0)];
                         figures.word = row.text(0);
                         figures.games = row.integer(1);
                         figures.rightFirstTime = row.integer(2);
                     });
    connection.query("SELECT word, syllable, count(*) FROM events"
                     " WHERE child_id = $1 AND kind = 'drop' AND NOT is_right GROUP BY word, syllable",
                     child, [&](const SqlRow& row) {
                         // A word with wrong drops but no dealt row still gets an entry here, with
                         // games and rightFirstTime at 0.
                         WordFigures& figures = words[row.text(0)];
                         figures.word = row.text(0);
                         figures.wrongSyllables.push_back({row.text(1), row.integer(2)});
                     });
    for (auto& [word, figures] : words) {
        std::sort(figures.wrongSyllables.begin(), figures.wrongSyllables.end(),
                  [](const SyllableCount& a, const SyllableCount& b) {
                      // Most frequent first, with ties ordered by syllable bytes: GAT 2, LI 1, TO
                      // 2 become GAT 2, TO 2, LI 1.
                      return a.count != b.count ? a.count > b.count : a.syllable < b.syllable;
                  });
        // The map is not read after this loop, so its entries can be moved out.
        report.words.push_back(std::move(figures));
    }
    return report;
}

std::vector<Child> queryChildren(SqlConnection& connection)
{
    std::vector<Child> children;
    connection.query("SELECT id, name, picture FROM children", {}, [&](const SqlRow& row) {
        children.push_back({row.text(0), row.text(1), row.text(2)});
    });
    std::sort(children.begin(), children.end(),
              [](const Child& a, const Child& b) { return a.name != b.name ? a.name < b.name : a.id < b.id; });
    return children;
}

void queryEachEvent(SqlConnection& connection, const std::function<void(const GameRecordEvent&)>& onEvent)
{
    // A deal comes as one row per dealt word, in row order; the event is
    // handed on when the next one begins.
    std::optional<GameRecordEvent> pending;
    // The LEFT JOIN gives a deal one row per dealt word, and any other event one row with the w
    // columns null. Ordering by at_ms and then e.id keeps every row of one event together, and the
    // pending logic depends on that.
    connection.query("SELECT e.id, e.child_id, e.machine, e.at_ms, e.kind, e.game_id, e.row_index, e.word, e.syllable,"
                     " e.is_right, e.since_deal_ms, e.duration_ms, e.language, w.word, w.first_syllable, w.rest"
                     " FROM events e LEFT JOIN dealt_words w ON w.event_id = e.id"
                     " ORDER BY e.at_ms, e.id, w.row_index",
                     {}, [&](const SqlRow& row) {
                         // A new id means the pending event has all its rows, so it is handed on
                         // before the next one starts.
                         if (pending && pending->id != row.text(0)) {
                             onEvent(*pending);
                             pending.reset();
                         }
                         if (!pending) {
                             GameRecordEvent event;
                             event.id = row.text(0);
                             event.childId = row.text(1);
                             event.machine = row.text(2);
                             event.atMs = row.integer(3);
                             // An unknown kind throws StoreError Corrupt from inside the row
                             // callback and ends the stream. Events already handed on stay handed
                             // on.
                             if (!eventKindFromName(row.text(4), event.kind))
                                 throw StoreError(StoreFailure::Corrupt,
                                                  "The record holds an event of unknown kind \"" + row.text(4) + "\"");
                             event.gameId = row.text(5);
                             event.row = static_cast<int>(row.integer(6));
                             event.word = row.text(7);
                             event.syllable = row.text(8);
                             event.right = row.boolean(9);
                             event.sinceDealMs = row.integer(10);
                             event.durationMs = row.integer(11);
                             event.language = row.text(12);
                             pending = std::move(event);
                         }
                         // This column is null for any event that is not a deal, and for a deal
                         // without dealt_words rows, which then keeps an empty words list.
                         if (!row.isNull(13))
                             pending->words.push_back({row.text(13), row.text(14), row.text(15)});
                     });
    // The last event has no successor to flush it, so it is handed on here.
    if (pending)
        onEvent(*pending);
}
