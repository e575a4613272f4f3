// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The record of children and their games, whatever keeps it: an SQLite file
// on this machine or a school's PostgreSQL server. Every call is one
// transaction: it happens whole or not at all. Failures are StoreError.
//
// A store is used from one thread at a time; RecordWriter gives the game a
// writer thread of its own.

#include "records/PlayedGames.h"
#include "records/RecordEvent.h"
#include "records/RecordReport.h"

#include <functional>
#include <string>
#include <vector>

// What a child practises: every word, or the words of the named themes; and
// whether the deal adapts to what the child reads.
struct PracticeSettings {
    bool allWords = true;
    std::vector<std::string> themeIds;
    bool adaptive = true;

    bool operator==(const PracticeSettings&) const = default;
};

// A named list of words ("animali"), by word key.
struct Theme {
    std::string id;
    std::string name;
    std::vector<std::string> words;

    bool operator==(const Theme&) const = default;
};

// What forgetting a child removed.
struct ForgetResult {
    bool found = false;
    std::int64_t games = 0;
    std::int64_t events = 0;
};

class RecordStore {
public:
    virtual ~RecordStore() = default;

    // Every child, by name.
    virtual std::vector<Child> children() = 0;
    // REQUIRES: child.id is a new UUID.
    virtual void addChild(const Child& child) = 0;
    // A new name or picture; false when no child has that id.
    virtual bool updateChild(const Child& child) = 0;
    // Removes the child and every record of it.
    virtual ForgetResult forgetChild(const std::string& childId) = 0;

    // Stores the events in one transaction. An event whose id is stored
    // already is left as it is, so delivering one again never duplicates it;
    // an event of a child no longer known (forgotten meanwhile) is dropped.
    virtual void append(const std::vector<GameRecordEvent>& events) = 0;

    // What a child played; an empty report for an unknown id.
    virtual ChildReport report(const std::string& childId) = 0;
    // A child's games and the syllables it confuses, for the teacher's
    // page; empty for an unknown id.
    virtual ChildRecord childRecord(const std::string& childId) = 0;
    // The last three games of each of the words (keys, as recorded) for
    // every child, for the class view.
    virtual std::vector<WordInGame> recentWordGames(const std::vector<std::string>& words) = 0;
    // Every event, oldest first, each deal with its rows.
    virtual void forEachEvent(const std::function<void(const GameRecordEvent&)>& onEvent) = 0;

    // The defaults for a child without settings.
    virtual PracticeSettings practiceSettings(const std::string& childId) = 0;
    virtual void setPracticeSettings(const std::string& childId, const PracticeSettings& settings) = 0;
    // Every theme, by name, its words sorted.
    virtual std::vector<Theme> themes() = 0;
    // Adds the theme, or replaces the one with its id.
    virtual void saveTheme(const Theme& theme) = 0;
    virtual void removeTheme(const std::string& themeId) = 0;

    // Where the record is, for messages ("/home/x/.local/share/quendo/
    // progress.sqlite", "PostgreSQL quendo on db.school").
    virtual std::string description() const = 0;
};
