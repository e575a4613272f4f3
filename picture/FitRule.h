// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whether a word's picture is shown at natural size, centred, or stretched
// over its frame. Compared with the frame's outer size, not with the client
// area the picture control fills.

#include <QSize>

struct PictureFit {
    bool stretch;
    bool center;
};

// A picture that fits in both directions (equal counts as fitting, and so
// does the empty picture, 0 x 0) is centred; any other is stretched.
constexpr PictureFit fitPicture(QSize picture, QSize frameOuterSize)
{
    const bool fits = picture.width() <= frameOuterSize.width() && picture.height() <= frameOuterSize.height();
    return fits ? PictureFit{false, true} : PictureFit{true, false};
}
