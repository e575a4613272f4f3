// SPDX-License-Identifier: GPL-3.0-or-later
// A folder's photos wait in the order a file manager shows them.

#include "curate/FileNameOrder.h"

#include <QStringList>
#include <algorithm>
#include <gtest/gtest.h>

TEST(FileNameOrder, NumbersByValueLettersWhateverTheirCase)
{
    QStringList names = {"IMG_10.jpg", "img_9.jpg", "IMG_009b.jpg", "Zebra.png", "ape.png", "IMG_2.JPG", "IMG_.jpg"};
    std::sort(names.begin(), names.end(), namedBefore);
    EXPECT_EQ(names, (QStringList{"ape.png", "IMG_.jpg", "IMG_2.JPG", "img_9.jpg", "IMG_009b.jpg", "IMG_10.jpg",
                                  "Zebra.png"}));
    EXPECT_FALSE(namedBefore("a.jpg", "a.jpg"));
}
