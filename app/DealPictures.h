// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Decodes a deal's pictures in advance, so that the first time the pointer
// comes onto a row its picture shows as fast as a repeat: as soon as a deal
// has drawn its words, their pictures go to the prefetch, with the picture
// control's settings of the moment, and the previous deal's results are
// dropped. Row 1's picture, which the deal shows at once, is among them:
// the workers start on it while the board is set up, and the other rows'
// pictures are decoding meanwhile.

#include "game/GameEvents.h"

#include <functional>
#include <string>

class Game;
class PicturePrefetch;
class TJPEGImage;

class DealPictures : public GameEvents {
public:
    using PathOf = std::function<std::string(const std::string& gameWord)>;

    // REQUIRES: game, picture and prefetch outlive this.
    DealPictures(const Game& game, const TJPEGImage& picture, PicturePrefetch& prefetch, PathOf pathOf);

    void wordsDrawn() override;

private:
    const Game& game_;
    const TJPEGImage& picture_;
    PicturePrefetch& prefetch_;
    PathOf pathOf_;
};
