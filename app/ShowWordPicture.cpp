// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ShowWordPicture.h"

#include "picture/FitRule.h"
#include "app/JPEGImage.h"

void showWordPicture(TJPEGImage& image, QSize frameOuterSize, const std::string& picturePath)
{
    image.setFileName(picturePath);
    const PictureFit fit = fitPicture(image.pictureSize(), frameOuterSize);
    // Stretch first, then Center, as the board always set them.
    image.setStretch(fit.stretch);
    image.setCenter(fit.center);
}
