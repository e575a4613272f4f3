// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/SqlRecordStore.h"

#include "records/ProgressQueries.h"
#include "records/RecordQueries.h"
#include "records/UtcClock.h"

#include <algorithm>
#include <set>

namespace {

SqlValue optionalText(const std::string& text, bool present)
{
    return present ? SqlValue(text) : SqlValue(nullptr);
}

} // namespace

std::vector<Child> SqlRecordStore::children()
{
    // A null connection gives an empty list, as in the other read methods below.
    SqlConnection* db = connection(Access::ToRead);
    return db ? queryChildren(*db) : std::vector<Child>{};
}

void SqlRecordStore::addChild(const Child& child)
{
    SqlConnection& db = *connection(Access::ToCreate);
    // The child and its settings row go in one transaction, so neither is stored without the
    // other. A new child starts with all words and adaptive practice on.
    db.transaction([&] {
        db.execute("INSERT INTO children (id, name, picture, added_ms) VALUES ($1, $2, $3, $4)",
                   {child.id, child.name, child.picture, utcNowMs()});
        db.execute("INSERT INTO child_settings (child_id, practise_all_words, adaptive) VALUES ($1, $2, $3)",
                   {child.id, true, true});
    });
}

bool SqlRecordStore::updateChild(const Child& child)
{
    SqlConnection* db = connection(Access::ToChange);
    if (!db)
        return false;
    std::int64_t changed = 0;
    // changed is assigned, not added to, so a rerun of the transaction after a conflict still
    // leaves the right count. The result is false when no child has the id.
    db->transaction([&] {
        changed = db->execute("UPDATE children SET name = $2, picture = $3 WHERE id = $1",
                              {child.id, child.name, child.picture});
    });
    return changed > 0;
}

ForgetResult SqlRecordStore::forgetChild(const std::string& childId)
{
    SqlConnection* db = connection(Access::ToChange);
    ForgetResult result;
    if (!db)
        return result;
    db->transaction([&] {
        // Counted before the delete, since the events go with the child; games are the child's
        // deal events. SUM over no rows is NULL, which integer() reads as 0.
        db->query("SELECT count(*), SUM(CASE WHEN kind = 'deal' THEN 1 ELSE 0 END) FROM events WHERE child_id = $1",
                  {childId}, [&](const SqlRow& row) {
                      result.events = row.integer(0);
                      result.games = row.integer(1);
                  });
        // The rows that refer to the child go with it (ON DELETE CASCADE).
        result.found = db->execute("DELETE FROM children WHERE id = $1", {childId}) > 0;
    });
    // A missing child gives a default result rather than counts from the query.
    if (!result.found)
        result = {};
    return result;
}

void SqlRecordStore::append(const std::vector<GameRecordEvent>& events)
{
    if (events.empty())
        return;
    SqlConnection* db = connection(Access::ToChange);
    if (!db)
        return; // no record at all, so no child these events could belong to
    db->transaction([&] {
        // Declared inside the work, so a rerun of the transaction starts them empty.
        std::set<std::string> known;
        std::set<std::string> asked;
        for (const GameRecordEvent& event : events) {
            // Each distinct child is looked up once; 500 events of one child cost one lookup.
            if (!asked.insert(event.childId).second)
                continue;
            db->query("SELECT 1 FROM children WHERE id = $1", {event.childId},
                      [&](const SqlRow&) { known.insert(event.childId); });
        }
        // Events whose child is not in children are left out without an error, while the rest of
        // the batch is stored.
        for (const GameRecordEvent& event : events)
            if (known.count(event.childId))
                insertEvent(*db, event);
    });
}

void SqlRecordStore::insertEvent(SqlConnection& db, const GameRecordEvent& event)
{
    // Only the fields an event's kind carries are stored, and the others go in as NULL. Row and
    // word are kept for drops and previews; syllable, rightness and time since the deal for drops;
    // duration for a win; language for a deal.
    const bool onRow = event.kind == EventKind::Drop || event.kind == EventKind::Preview;
    const bool isDrop = event.kind == EventKind::Drop;
    const bool isDeal = event.kind == EventKind::Deal;
    const bool isWon = event.kind == EventKind::Won;
    // ON CONFLICT (id) DO NOTHING turns a repeat of a stored event into a no-op, so delivering the
    // same events again adds nothing.
    const std::int64_t inserted = db.execute(
        "INSERT INTO events (id, child_id, machine, at_ms, kind, game_id, row_index, word, syllable, is_right,"
        " since_deal_ms, duration_ms, language) VALUES ($1, $2, $3, $4, $5, $6, $7, $8, $9, $10, $11, $12, $13)"
        " ON CONFLICT (id) DO NOTHING",
        {event.id, event.childId, event.machine, event.atMs, std::string(eventKindName(event.kind)), event.gameId,
         onRow ? SqlValue(std::int64_t{event.row}) : SqlValue(nullptr), optionalText(event.word, onRow),
         optionalText(event.syllable, isDrop), isDrop ? SqlValue(event.right) : SqlValue(nullptr),
         isDrop ? SqlValue(event.sinceDealMs) : SqlValue(nullptr),
         isWon ? SqlValue(event.durationMs) : SqlValue(nullptr), optionalText(event.language, isDeal)});
    // Zero rows means the deal was already stored, so its words are not inserted again.
    if (!isDeal || inserted == 0)
        return;
    // Rows are numbered from 1, in dealing order.
    for (std::size_t i = 0; i < event.words.size(); ++i) {
        const DealtWord& word = event.words[i];
        db.execute("INSERT INTO dealt_words (event_id, row_index, child_id, game_id, at_ms, word, first_syllable,"
                   " rest) VALUES ($1, $2, $3, $4, $5, $6, $7, $8) ON CONFLICT (event_id, row_index) DO NOTHING",
                   {event.id, static_cast<std::int64_t>(i + 1), event.childId, event.gameId, event.atMs, word.word,
                    word.firstSyllable, word.rest});
    }
}

ChildReport SqlRecordStore::report(const std::string& childId)
{
    SqlConnection* db = connection(Access::ToRead);
    return db ? queryChildReport(*db, childId) : ChildReport{};
}

ChildRecord SqlRecordStore::childRecord(const std::string& childId)
{
    SqlConnection* db = connection(Access::ToRead);
    return db ? queryChildRecord(*db, childId) : ChildRecord{};
}

std::vector<WordInGame> SqlRecordStore::recentWordGames(const std::vector<std::string>& words)
{
    SqlConnection* db = connection(Access::ToRead);
    return db ? queryRecentWordGames(*db, words) : std::vector<WordInGame>{};
}

void SqlRecordStore::forEachEvent(const std::function<void(const GameRecordEvent&)>& onEvent)
{
    if (SqlConnection* db = connection(Access::ToRead))
        queryEachEvent(*db, onEvent);
}

PracticeSettings SqlRecordStore::practiceSettings(const std::string& childId)
{
    // Without a settings row, the defaults of PracticeSettings stay.
    PracticeSettings settings;
    SqlConnection* db = connection(Access::ToRead);
    if (!db)
        return settings;
    db->query("SELECT practise_all_words, adaptive FROM child_settings WHERE child_id = $1", {childId},
              [&](const SqlRow& row) {
                  settings.allWords = row.boolean(0);
                  settings.adaptive = row.boolean(1);
              });
    db->query("SELECT theme_id FROM child_themes WHERE child_id = $1", {childId},
              [&](const SqlRow& row) { settings.themeIds.push_back(row.text(0)); });
    // Sorted, so the ids come back in one order whatever order the database returns them in.
    std::sort(settings.themeIds.begin(), settings.themeIds.end());
    return settings;
}

void SqlRecordStore::setPracticeSettings(const std::string& childId, const PracticeSettings& settings)
{
    SqlConnection& db = *connection(Access::ToCreate);
    // The settings row is upserted, then the theme set is replaced whole; a repeated theme id is
    // absorbed by ON CONFLICT DO NOTHING.
    db.transaction([&] {
        db.execute("INSERT INTO child_settings (child_id, practise_all_words, adaptive) VALUES ($1, $2, $3)"
                   " ON CONFLICT (child_id) DO UPDATE SET practise_all_words = $2, adaptive = $3",
                   {childId, settings.allWords, settings.adaptive});
        db.execute("DELETE FROM child_themes WHERE child_id = $1", {childId});
        for (const std::string& themeId : settings.themeIds)
            db.execute("INSERT INTO child_themes (child_id, theme_id) VALUES ($1, $2) ON CONFLICT DO NOTHING",
                       {childId, themeId});
    });
}

std::vector<Theme> SqlRecordStore::themes()
{
    std::vector<Theme> themes;
    SqlConnection* db = connection(Access::ToRead);
    if (!db)
        return themes;
    db->query("SELECT id, name FROM themes", {}, [&](const SqlRow& row) {
        themes.push_back({row.text(0), row.text(1), {}});
    });
    // One query per theme for its words, and each word list is sorted.
    for (Theme& theme : themes) {
        db->query("SELECT word FROM theme_words WHERE theme_id = $1", {theme.id},
                  [&](const SqlRow& row) { theme.words.push_back(row.text(0)); });
        std::sort(theme.words.begin(), theme.words.end());
    }
    // Sorted by name, with ties broken by id, so themes with the same name keep a fixed order.
    std::sort(themes.begin(), themes.end(),
              [](const Theme& a, const Theme& b) { return a.name != b.name ? a.name < b.name : a.id < b.id; });
    return themes;
}

void SqlRecordStore::saveTheme(const Theme& theme)
{
    SqlConnection& db = *connection(Access::ToCreate);
    // Creates or renames the theme, then replaces its word list whole in the same transaction.
    db.transaction([&] {
        db.execute("INSERT INTO themes (id, name) VALUES ($1, $2) ON CONFLICT (id) DO UPDATE SET name = $2",
                   {theme.id, theme.name});
        db.execute("DELETE FROM theme_words WHERE theme_id = $1", {theme.id});
        for (const std::string& word : theme.words)
            db.execute("INSERT INTO theme_words (theme_id, word) VALUES ($1, $2) ON CONFLICT DO NOTHING",
                       {theme.id, word});
    });
}

void SqlRecordStore::removeTheme(const std::string& themeId)
{
    SqlConnection* db = connection(Access::ToChange);
    if (!db)
        return;
    // With no connection, there is nothing to remove.
    db->transaction([&] { db->execute("DELETE FROM themes WHERE id = $1", {themeId}); });
}
