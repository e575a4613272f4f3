#include "picture/ShowWordPicture.h"

#include "core/PictureNames.h"
#include "picture/FitRule.h"
#include "picture/JPEGImage.h"

void showWordPicture(TJPEGImage& image, QSize frameOuterSize, const std::string& programFolder,
                     const std::string& wordFileName)
{
    image.setFileName(picturePath(programFolder, wordFileName));
    const PictureFit fit = fitPicture(image.pictureSize(), frameOuterSize);
    // Stretch first, then Center, as the board always set them.
    image.setStretch(fit.stretch);
    image.setCenter(fit.center);
}
