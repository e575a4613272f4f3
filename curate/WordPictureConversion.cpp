// SPDX-License-Identifier: GPL-3.0-or-later
#include "curate/WordPictureConversion.h"

#include "core/WholeFileWriter.h"
#include "picture/WordPictureMaker.h"

void convertWordPicture(const std::string& path)
{
    // Made as a new word's picture is, so it looks like the others.
    const std::vector<std::uint8_t> jpeg = makeWordPicture(path);
    writeWholeFile(path, jpeg, ExistingFile::Replace);
}
