// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game played on the board: the deal, the drop of a tile on a slot with
// the score, the picture preview of a row and the board's letter case. It
// keeps the game's state and shows it through the board interface; what it
// judges by (the tile's text, the rest at the drop, the captions to change
// case) it reads back from the board, since a language file may have
// rewritten a caption. Listeners hear what happened.
//
// Failures (a picture that cannot be shown) are exceptions and leave here
// at the failing step; the caller reports them.

#include "game/BoardView.h"
#include "game/GameEvents.h"
#include "game/GameState.h"
#include "game/RandomSource.h"
#include "game/RepeatedFailureFilter.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class Game {
public:
    static constexpr int kFullScore = kRowCount;

    // REQUIRES: board outlives the game.
    explicit Game(BoardView& board);

    // Replaces the clock-seeded generator, so that a test can fix the deal.
    void setRandomSource(std::unique_ptr<RandomSource> random);
    // Replaces how a deal picks its words (drawGameWords until then).
    void setWordDraw(WordDraw draw);
    // REQUIRES: listener stays alive until removed or the game ends.
    void addListener(GameEvents& listener);
    void removeListener(GameEvents& listener);

    const GameState& state() const { return state_; }
    const GameWords& gameWords() const { return state_.words; }
    int score() const { return state_.score; }
    // The list the deal draws from; the catalogue memo shows and edits it.
    std::vector<std::string>& catalogue() { return state_.catalogue; }

    // A click on the play panel: deals a game.
    void deal();
    // A tile taken up to be placed; only tells the listeners.
    void takeTile(int tile);
    // Tile number tile dropped on the slot of row (1 ... kRowCount).
    void drop(int row, int tile);
    // The pointer over a row's slot or rest panel: shows that row's word. A
    // picture that fails throws, but only when the pointer has just come
    // onto the row or the file changed (RepeatedFailureFilter).
    void preview(int row);
    // Brings the tiles, rest panels and word line to the check box's case.
    void applyLetterCase();
    // A tile whose syllable completes the row, if one still shows it.
    std::optional<int> tileCompleting(int row) const;

private:
    template <typename Event> void tell(Event&& event);
    void showFirstPictureOfDeal();
    void placeSyllablesOnTiles();
    void setCaption(BoardPanel panel, const std::string& caption);
    const std::string& gameWord(int row) const;

    BoardView& board_;
    std::unique_ptr<RandomSource> random_;
    WordDraw wordDraw_ = drawGameWords;
    std::vector<GameEvents*> listeners_;
    GameState state_;
    RepeatedFailureFilter failures_;
};
