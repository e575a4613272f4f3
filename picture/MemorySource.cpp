// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture/MemorySource.h"

#include <algorithm>
#include <jerror.h>
#include <type_traits>

// Fails the build if a member ever needs destroying, since a longjmp out of a callback would skip
// its destructor.
static_assert(std::is_trivially_destructible_v<MemorySource>);

namespace {

constexpr std::size_t blockSize = 4096;

// Returned in place of data that are not there, as libjpeg's own sources do,
// so that a decoder that goes on after the warning meets an end of image.
const JOCTET fakeEndOfImage[] = {0xFF, JPEG_EOI};

MemorySource& sourceOf(j_decompress_ptr cinfo)
{
    // Valid because pub is the first member, so the pointer libjpeg holds is also the address of
    // the whole MemorySource.
    return *reinterpret_cast<MemorySource*>(cinfo->src);
}

void initSource(j_decompress_ptr)
{
}

boolean fillInputBuffer(j_decompress_ptr cinfo)
{
    MemorySource& source = sourceOf(cinfo);
    if (source.position >= source.size) {
        WARNMS(cinfo, JWRN_JPEG_EOF);
        source.pub.next_input_byte = fakeEndOfImage;
        source.pub.bytes_in_buffer = sizeof fakeEndOfImage;
        return TRUE;
    }
    // With 10000 bytes the blocks are 4096, 4096 and then 1808 bytes.
    const std::size_t count = std::min(blockSize, source.size - source.position);
    source.pub.next_input_byte = source.data + source.position;
    source.pub.bytes_in_buffer = count;
    source.position += count;
    return TRUE;
}

void skipInputData(j_decompress_ptr cinfo, long count)
{
    if (count <= 0)
        return;
    jpeg_source_mgr& pub = sourceOf(cinfo).pub;
    // Past the end of the data each refill gives only the two fake bytes and repeats the warning,
    // so a long skip there eats them two at a time until the loop ends.
    while (count > static_cast<long>(pub.bytes_in_buffer)) {
        count -= static_cast<long>(pub.bytes_in_buffer);
        fillInputBuffer(cinfo);
    }
    pub.next_input_byte += count;
    pub.bytes_in_buffer -= static_cast<std::size_t>(count);
}

void termSource(j_decompress_ptr)
{
}

} // namespace

void attachMemorySource(j_decompress_ptr cinfo, MemorySource& source, std::span<const unsigned char> bytes)
{
    source.pub.init_source = initSource;
    source.pub.fill_input_buffer = fillInputBuffer;
    source.pub.skip_input_data = skipInputData;
    source.pub.resync_to_restart = jpeg_resync_to_restart;
    source.pub.term_source = termSource;
    // An empty buffer makes libjpeg call fillInputBuffer for its first bytes.
    source.pub.next_input_byte = nullptr;
    source.pub.bytes_in_buffer = 0;
    source.data = bytes.data();
    source.size = bytes.size();
    source.position = 0;
    cinfo->src = &source.pub;
}
