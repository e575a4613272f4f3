// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// libjpeg data source over a JPEG file already held in memory. It behaves as
// libjpeg's file source does: blocks of up to 4096 bytes, skipping forward
// across blocks, and when the data run out the warning "Premature end of JPEG
// file" followed by a fake end-of-image marker.
//
// Its callbacks run inside libjpeg and may leave by the error manager's
// longjmp, so this type holds nothing that needs destroying.

#include <cstddef>
#include <cstdio>
#include <jpeglib.h>
#include <span>

struct MemorySource {
    jpeg_source_mgr pub; // first member: libjpeg hands back a pointer to it
    const JOCTET* data;
    std::size_t size;
    std::size_t position; // first byte not yet handed to libjpeg
};

// REQUIRES: cinfo created; source and bytes outlive the decode.
void attachMemorySource(j_decompress_ptr cinfo, MemorySource& source, std::span<const unsigned char> bytes);
