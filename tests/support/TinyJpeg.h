// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Small real JPEG files for the game's tests, written with libjpeg.

#include <string>

// A baseline colour JPEG of one colour, width x height pixels.
std::string tinyJpeg(int width, int height, unsigned char red, unsigned char green, unsigned char blue);
