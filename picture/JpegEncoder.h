// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Writing a picture as a baseline JPEG file (JFIF, sequential, standard
// Huffman tables), the kind every JPEG decoder reads, the game's included.
// Plain libjpeg compression into memory.

#include <QImage>
#include <cstdint>
#include <vector>

// REQUIRES: image is not null; 1 <= quality <= 100.
// Colour, three components, libjpeg's default 2x2 chroma subsampling.
// Throws EJPEGException with libjpeg's message if compression fails.
std::vector<std::uint8_t> encodeBaselineJpeg(const QImage& image, int quality);
