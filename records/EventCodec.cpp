// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/EventCodec.h"

#include "records/StoreError.h"

#include <charconv>

namespace {

// The format number written first. decodeEvent rejects any other.
constexpr int kFormat = 1;

class Writer {
public:
    // Each field is its length in decimal, a colon and its bytes, with no separator between
    // fields. For example, "abc" is written as "3:abc", and the number 42 as "2:42".
    void field(const std::string& value)
    {
        text_ += std::to_string(value.size());
        text_ += ':';
        text_ += value;
    }
    void field(std::int64_t value) { field(std::to_string(value)); }
    std::string take() { return std::move(text_); }

private:
    std::string text_;
};

class Reader {
public:
    // Holds a reference, so the text must outlive the Reader, as it does inside decodeEvent.
    explicit Reader(const std::string& text) : text_(text) {}
    std::string text()
    {
        const auto colon = text_.find(':', at_);
        if (colon == std::string::npos)
            bad();
        std::size_t length = 0;
        const auto [end, error] = std::from_chars(text_.data() + at_, text_.data() + colon, length);
        // The length digits must fill everything before the colon, so "3x:" or ":" is damaged. A
        // length larger than the bytes after the colon is damaged too, rather than cut short.
        if (error != std::errc() || end != text_.data() + colon || length > text_.size() - colon - 1)
            bad();
        std::string value = text_.substr(colon + 1, length);
        at_ = colon + 1 + length;
        return value;
    }
    std::int64_t number()
    {
        const std::string t = text();
        std::int64_t n = 0;
        // A number is a text field that must be wholly decimal. "-5" is accepted; "", "+5" and "5
        // " are not.
        const auto [end, error] = std::from_chars(t.data(), t.data() + t.size(), n);
        if (t.empty() || error != std::errc() || end != t.data() + t.size())
            bad();
        return n;
    }
    bool atEnd() const { return at_ == text_.size(); }
    // Every malformed input ends up as this one Corrupt StoreError.
    [[noreturn]] static void bad() { throw StoreError(StoreFailure::Corrupt, "A spooled event is damaged"); }

private:
    const std::string& text_;
    std::size_t at_ = 0;
};

} // namespace

std::string encodeEvent(const GameRecordEvent& event)
{
    Writer w;
    // decodeEvent reads the fields back in exactly this order. A field added here must be added
    // there in the same place.
    w.field(kFormat);
    w.field(event.id);
    w.field(event.childId);
    w.field(event.machine);
    w.field(event.atMs);
    w.field(eventKindName(event.kind));
    w.field(event.gameId);
    w.field(event.language);
    w.field(event.row);
    w.field(event.word);
    w.field(event.syllable);
    // right is written as 1 or 0. Decoding takes any non-zero value as true.
    w.field(event.right ? 1 : 0);
    w.field(event.sinceDealMs);
    w.field(event.durationMs);
    // The count comes before the word triples, so the reader knows how many to expect.
    w.field(static_cast<std::int64_t>(event.words.size()));
    for (const DealtWord& word : event.words) {
        w.field(word.word);
        w.field(word.firstSyllable);
        w.field(word.rest);
    }
    return w.take();
}

GameRecordEvent decodeEvent(const std::string& text)
{
    Reader r(text);
    if (r.number() != kFormat)
        Reader::bad();
    GameRecordEvent event;
    event.id = r.text();
    event.childId = r.text();
    event.machine = r.text();
    event.atMs = r.number();
    if (!eventKindFromName(r.text(), event.kind))
        Reader::bad();
    event.gameId = r.text();
    event.language = r.text();
    // The row is narrowed to int without a range check.
    event.row = static_cast<int>(r.number());
    event.word = r.text();
    event.syllable = r.text();
    event.right = r.number() != 0;
    event.sinceDealMs = r.number();
    event.durationMs = r.number();
    const std::int64_t words = r.number();
    // A negative count, or one above the text's length in bytes, is damaged at once. Each word
    // takes at least three two-byte fields, so no well-formed count reaches that bound, and the
    // loop stays short.
    if (words < 0 || words > static_cast<std::int64_t>(text.size()))
        Reader::bad();
    for (std::int64_t i = 0; i < words; ++i) {
        DealtWord word;
        word.word = r.text();
        word.firstSyllable = r.text();
        word.rest = r.text();
        event.words.push_back(std::move(word));
    }
    // Bytes left after the last word make the whole event damaged.
    if (!r.atEnd())
        Reader::bad();
    return event;
}
