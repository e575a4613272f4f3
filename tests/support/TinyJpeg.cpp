// SPDX-License-Identifier: GPL-3.0-or-later
#include "TinyJpeg.h"

#include <cstdio>
#include <cstdlib>
#include <jpeglib.h>
#include <vector>

std::string tinyJpeg(int width, int height, unsigned char red, unsigned char green, unsigned char blue)
{
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors); // a failure here is a broken test set-up: libjpeg exits
    jpeg_create_compress(&info);

    // libjpeg allocates the output buffer and sets buffer and size when compression finishes; it
    // is freed once copied.
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = static_cast<JDIMENSION>(width);
    info.image_height = static_cast<JDIMENSION>(height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_start_compress(&info, TRUE);

    // Every pixel has the same colour, so one row of width RGB triples (width 4 gives 12 bytes) is
    // filled once and written for each scanline.
    std::vector<unsigned char> row(static_cast<std::size_t>(width) * 3);
    for (int x = 0; x < width; ++x) {
        row[static_cast<std::size_t>(x) * 3] = red;
        row[static_cast<std::size_t>(x) * 3 + 1] = green;
        row[static_cast<std::size_t>(x) * 3 + 2] = blue;
    }
    while (info.next_scanline < info.image_height) {
        JSAMPROW rows[] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);

    // The bytes are copied into the string before the libjpeg buffer is freed.
    std::string bytes(reinterpret_cast<const char*>(buffer), size);
    std::free(buffer);
    return bytes;
}
