// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/Game.h"

#include "game/DropRule.h"
#include "game/LetterCase.h"
#include "game/TileShuffles.h"
#include "game/WordParts.h"

#include <algorithm>

namespace {

// The word line shows the missing syllable as a blank in front of the rest.
constexpr const char* kBlank = "__";

constexpr BoardPanel kWordLine{BoardRole::WordLine};
constexpr BoardPanel kScore{BoardRole::Score};
constexpr BoardPanel kPlay{BoardRole::Play};

// Tiles, slots and rest panels are numbered from 1, like the rows and tiles that Game's methods
// take.
BoardPanel tilePanel(int tile)
{
    return {BoardRole::Tile, tile};
}
BoardPanel slotPanel(int row)
{
    return {BoardRole::Slot, row};
}
BoardPanel restPanel(int row)
{
    return {BoardRole::Rest, row};
}

// The array entry of a row or tile number: row 1 reads entry 0, and row 4 reads entry 3.
std::size_t entry(int rowOrTile)
{
    return static_cast<std::size_t>(rowOrTile - 1);
}

} // namespace

// Deals draw with a clock-seeded source until setRandomSource replaces it; wordDraw_ starts as
// drawGameWords.
Game::Game(BoardView& board) : board_(board), random_(std::make_unique<ClockRandomSource>())
{
}

void Game::setRandomSource(std::unique_ptr<RandomSource> random)
{
    random_ = std::move(random);
}

void Game::setWordDraw(WordDraw draw)
{
    wordDraw_ = std::move(draw);
}

// Stores a plain pointer and takes no ownership; a listener added twice is told twice, and
// removeListener erases both copies.
void Game::addListener(GameEvents& listener)
{
    listeners_.push_back(&listener);
}

void Game::removeListener(GameEvents& listener)
{
    std::erase(listeners_, &listener);
}

template <typename Event> void Game::tell(Event&& event)
{
    // By index, without a copy on every mouse move: a listener added while
    // the others are told is told too.
    for (std::size_t i = 0; i < listeners_.size(); ++i)
        event(*listeners_[i]);
}

void Game::deal()
{
    failures_.forget();
    state_.score = 0;
    setCaption(kScore, std::to_string(state_.score));
    // Enables every numbered panel, three per row, so slots disabled by the last game's right
    // drops take drops again.
    for (int number = 1; number <= 3 * kRowCount; ++number)
        board_.setEnabled(panelOfNumber(number), true);
    state_.rowCompleted.fill(false);
    board_.setShown(kPlay, false);
    state_.playPanelShown = false;

    random_->seedFromClock();
    state_.words = wordDraw_(state_.catalogue, *random_);
    tell([](GameEvents& listener) { listener.wordsDrawn(); });
    for (int row = 1; row <= kRowCount; ++row)
        setCaption(restPanel(row), restOf(gameWord(row)));
    // The word line shows row 1's rest behind the blank, as preview does for the row under the
    // pointer.
    setCaption(kWordLine, kBlank + restOf(gameWord(1)));
    // This step can throw; the tiles then still show the previous deal's syllables and the slots
    // keep their captions.
    showFirstPictureOfDeal();

    // Tile placement draws from a fresh seed, not from where the word draw left the source.
    random_->seedFromClock();
    placeSyllablesOnTiles();
    for (int row = 1; row <= kRowCount; ++row)
        setCaption(slotPanel(row), {});
    // This comes last among the captions, so one pass brings the new tiles, rests and word line to
    // the check box's case.
    applyLetterCase();
    tell([](GameEvents& listener) { listener.dealt(); });
}

void Game::showFirstPictureOfDeal()
{
    // When the first picture cannot be shown the deal stops here, with tiles
    // that complete no row of the new words. The play panel comes back so
    // that the next click deals again; the failure still goes on to be
    // reported.
    try {
        board_.showWordPicture(gameWord(1));
    } catch (...) {
        board_.setShown(kPlay, true);
        state_.playPanelShown = true;
        throw;
    }
}

void Game::placeSyllablesOnTiles()
{
    // tiles lists tile numbers by row: row r's first syllable goes on tile tiles[r - 1], in one of
    // kTileShuffleCount orders picked at random.
    const auto& tiles = tileShuffle(random_->below(kTileShuffleCount));
    for (int row = 1; row <= kRowCount; ++row)
        setCaption(tilePanel(tiles[entry(row)]), firstSyllableOf(gameWord(row)));
}

void Game::takeTile(int tile)
{
    // Read from the board, so listeners hear the syllable as it is shown, letter case included.
    const std::string syllable = board_.caption(tilePanel(tile));
    tell([&](GameEvents& listener) { listener.tileTaken(tile, syllable); });
}

void Game::drop(int row, int tile)
{
    const std::string syllable = board_.caption(tilePanel(tile));
    // The slot shows the syllable before the judgement, which reads the slot and the rest back
    // from the board.
    setCaption(slotPanel(row), syllable);
    // A miss empties the slot again and leaves the score, the tile and the row's state as they
    // were.
    if (!dropCompletesRow(board_.caption(slotPanel(row)), board_.caption(restPanel(row)), gameWord(row))) {
        setCaption(slotPanel(row), {});
        tell([&](GameEvents& listener) { listener.wrongDrop(row, tile); });
        return;
    }
    ++state_.score;
    setCaption(kScore, std::to_string(state_.score));
    // kFullScore equals kRowCount, so the win comes with the last row completed.
    const bool won = state_.score == kFullScore;
    if (won) {
        board_.setShown(kPlay, true);
        state_.playPanelShown = true;
    }
    board_.setEnabled(slotPanel(row), false);
    state_.rowCompleted[entry(row)] = true;
    // The placed tile goes empty, and tileCompleting skips empty tiles.
    setCaption(tilePanel(tile), {});

    const std::string word = gameWord(row);
    tell([&](GameEvents& listener) { listener.rightDrop(row, tile, syllable, word); });
    // gameWon comes after rightDrop, so listeners hear the last row's drop first.
    if (won)
        tell([](GameEvents& listener) { listener.gameWon(); });
}

void Game::preview(int row)
{
    const std::string word = gameWord(row);
    failures_.pointerOn(row);
    // Unlike deal, this writes the word line already in the board's case, since applyLetterCase
    // does not run here.
    setCaption(kWordLine, applyLetterCaseRule(kBlank + restOf(word), board_.upperCaseChosen()));
    try {
        board_.showWordPicture(word);
    } catch (...) {
        // A repeated failure on the same row with an unchanged file is dropped quietly; the word
        // line has still changed to this row.
        if (failures_.shouldReport(row, board_.pictureFileStamp(word)))
            throw;
        return;
    }
    failures_.forget();
    tell([&](GameEvents& listener) { listener.previewShown(row, word); });
}

void Game::applyLetterCase()
{
    // Captions are read back from the board and rewritten; slots are left in whatever case they
    // show.
    const bool upper = board_.upperCaseChosen();
    auto convert = [&](BoardPanel panel) { setCaption(panel, applyLetterCaseRule(board_.caption(panel), upper)); };
    for (int tile = 1; tile <= kRowCount; ++tile)
        convert(tilePanel(tile));
    for (int row = 1; row <= kRowCount; ++row)
        convert(restPanel(row));
    convert(kWordLine);
}

std::optional<int> Game::tileCompleting(int row) const
{
    // A completed row gets no tile, even when some tile's syllable would fit it.
    if (state_.rowCompleted[entry(row)])
        return std::nullopt;
    const std::string rest = board_.caption(restPanel(row));
    for (int tile = 1; tile <= kRowCount; ++tile) {
        const std::string syllable = board_.caption(tilePanel(tile));
        // Empty tiles, which are the placed ones, are skipped, so a row whose first syllable is
        // empty never gets a tile here; the lowest matching tile number wins.
        if (!syllable.empty() && dropCompletesRow(syllable, rest, gameWord(row)))
            return tile;
    }
    return std::nullopt;
}

// Every caption change goes through here so that state_ mirrors the tile and slot texts; other
// panels live only on the board.
void Game::setCaption(BoardPanel panel, const std::string& caption)
{
    board_.setCaption(panel, caption);
    switch (panel.role) {
    case BoardRole::Tile:
        state_.tileTexts[entry(panel.index)] = caption;
        break;
    case BoardRole::Slot:
        state_.slotTexts[entry(panel.index)] = caption;
        break;
    default:
        break;
    }
}

const std::string& Game::gameWord(int row) const
{
    return state_.words[entry(row)];
}
