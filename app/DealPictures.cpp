// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/DealPictures.h"

#include "game/Game.h"
#include "app/JPEGImage.h"
#include "picture/PicturePrefetch.h"

#include <optional>
#include <vector>

DealPictures::DealPictures(const Game& game, const TJPEGImage& picture, PicturePrefetch& prefetch, PathOf pathOf)
    : game_(game), picture_(picture), prefetch_(prefetch), pathOf_(std::move(pathOf))
{
}

void DealPictures::wordsDrawn()
{
    std::vector<std::string> paths;
    for (const std::string& word : game_.gameWords())
        paths.push_back(pathOf_(word));
    // The picture on show, when it is one of the new words', is not decoded again.
    std::optional<ReadyPicture> onShow;
    if (picture_.showsDecodedBuffer())
        onShow = ReadyPicture{picture_.fileName(), picture_.jpegBuffer(), picture_.picture()};
    prefetch_.start(paths, picture_.decodeSettings(), onShow);
}
