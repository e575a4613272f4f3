// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A board without a window: captions, enabled and shown flags in maps, a
// letter-case choice, and a record of the pictures asked for. A word named
// in failingPictures makes showWordPicture throw, as a broken file would.

#include "core/Exceptions.h"
#include "game/BoardView.h"
#include "game/GameEvents.h"

#include <map>
#include <set>
#include <string>
#include <vector>

// Captions and flags are keyed by panelNumber, so two panels map to the same entry only if they
// share a number. The fields are public so that tests can seed and inspect them directly.
class FakeBoard : public BoardView {
public:
    std::string caption(BoardPanel panel) const override
    {
        const auto at = captions.find(panelNumber(panel));
        // A panel whose caption was never set reads as an empty caption.
        return at == captions.end() ? std::string() : at->second;
    }
    void setCaption(BoardPanel panel, const std::string& caption) override { captions[panelNumber(panel)] = caption; }
    void setEnabled(BoardPanel panel, bool enabled) override { this->enabled[panelNumber(panel)] = enabled; }
    void setShown(BoardPanel panel, bool shown) override { this->shown[panelNumber(panel)] = shown; }
    bool upperCaseChosen() const override { return upper; }
    void showWordPicture(const std::string& gameWord) override
    {
        // The throw happens before recording, so a failed picture never appears in pictures.
        if (failingPictures.count(gameWord))
            throw EJPEGException("Not a JPEG file: starts with 0x6e 0x6f");
        pictures.push_back(gameWord);
    }

    // Stamps are set by tests, and a word without one gives an empty stamp.
    std::string pictureFileStamp(const std::string& gameWord) const override
    {
        const auto at = stamps.find(gameWord);
        return at == stamps.end() ? std::string() : at->second;
    }

    bool isEnabled(BoardPanel panel) const
    {
        const auto at = enabled.find(panelNumber(panel));
        // A panel never enabled or disabled counts as disabled.
        return at != enabled.end() && at->second;
    }
    bool isShown(BoardPanel panel) const
    {
        const auto at = shown.find(panelNumber(panel));
        // A panel never shown or hidden counts as shown, unlike the enabled default.
        return at == shown.end() || at->second;
    }

    std::map<int, std::string> captions;
    std::map<int, bool> enabled;
    std::map<int, bool> shown;
    // Upper case is the default choice, so dealt captions come out in capitals unless a test
    // clears this.
    bool upper = true;
    std::set<std::string> failingPictures;
    // Game words in the order their pictures were asked for, repeats included.
    std::vector<std::string> pictures;
    std::map<std::string, std::string> stamps;
};

// Every game event as one line of text, in the order heard.
class EventLog : public GameEvents {
public:
    // Each event appends one line, and the tests compare against the whole list or its last line.
    void wordsDrawn() override { lines.push_back("words drawn"); }
    void dealt() override { lines.push_back("dealt"); }
    void tileTaken(int tile, const std::string& syllable) override
    {
        lines.push_back("taken " + std::to_string(tile) + " " + syllable);
    }
    void rightDrop(int row, int tile, const std::string& syllable, const std::string& word) override
    {
        lines.push_back("right " + std::to_string(row) + " " + std::to_string(tile) + " " + syllable + " " + word);
    }
    void wrongDrop(int row, int tile) override
    {
        lines.push_back("wrong " + std::to_string(row) + " " + std::to_string(tile));
    }
    void gameWon() override { lines.push_back("won"); }
    void previewShown(int row, const std::string& word) override
    {
        lines.push_back("preview " + std::to_string(row) + " " + word);
    }

    std::vector<std::string> lines;
};
