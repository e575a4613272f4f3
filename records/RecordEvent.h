// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the record holds: children, and the events of their games. Every key
// is a UUID made by the client that creates the row, so machines sharing a
// server never need a number handed out by it, and a redelivered event is
// recognised by its key.

#include <cstdint>
#include <string>
#include <vector>

// A child who plays. picture is the word key of a shipped picture
// ("gat-to"), by which a child who cannot read yet finds herself.
struct Child {
    std::string id;
    std::string name;
    std::string picture;

    bool operator==(const Child&) const = default;
};

enum class EventKind {
    Deal,
    Drop,
    Preview,
    Won
};

// One row of a deal, in row order: the word key and its two parts.
struct DealtWord {
    std::string word;
    std::string firstSyllable;
    std::string rest;

    bool operator==(const DealtWord&) const = default;
};

// One thing that happened in a child's game. Which members count depends on
// the kind:
//   Deal     gameId, words (the rows in order), language
//   Drop     gameId, row, word, syllable, right, sinceDealMs
//   Preview  gameId, row, word
//   Won      gameId, durationMs
// Rows count from 1, as the board numbers them. Times are UTC milliseconds
// since 1970.
struct GameRecordEvent {
    std::string id;
    std::string childId;
    std::string machine;
    std::int64_t atMs = 0;
    EventKind kind = EventKind::Deal;
    std::string gameId;

    std::vector<DealtWord> words;
    std::string language;

    int row = 0;
    std::string word;
    std::string syllable;
    bool right = false;
    std::int64_t sinceDealMs = 0;

    std::int64_t durationMs = 0;

    bool operator==(const GameRecordEvent&) const = default;
};

// The kind's name as the store and the export write it: "deal", "drop",
// "preview", "won".
const char* eventKindName(EventKind kind);
// The kind a name gives; false for an unknown name.
bool eventKindFromName(const std::string& name, EventKind& kind);
