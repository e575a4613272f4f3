// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// libjpeg keeps a whole image in its "virtual arrays": the decoded pixels
// between the two passes of the colour quantizer, and the coefficients of a
// progressive file. For a photo that is tens of megabytes, which its memory
// manager takes from malloc in ordinary 4 KiB pages: a page fault for each
// and a TLB miss on most accesses. Backed by transparent huge pages instead
// (where the system gives them on request), a 12 MP decode to 256 colours
// takes about a third less time. Small arrays stay in libjpeg's pool.
//
// The arrays are requested, realized and accessed through the memory
// manager's public methods, which a decode replaces here; libjpeg's own
// code is unchanged. The pixels come out exactly as before: only where the
// bytes live differs.
//
// The callbacks run inside libjpeg and may leave by its error exit, so this
// type holds nothing that needs destroying.

#include <cstddef>
#include <cstdio>
#include <jpeglib.h>

struct HugePageArrays {
    // A decode asks for at most one array for each colour component and one
    // for the quantizer's pixels.
    static constexpr int maxArrays = MAX_COMPONENTS + 1;

    struct Array {
        std::size_t rowBytes;
        JDIMENSION rows;
        JDIMENSION maxAccess; // most rows one access may ask for
        bool preZero;
        void* memory;            // null until realized
        std::size_t mappedBytes; // 0 when memory is from libjpeg's image pool
        void** rowStarts;        // from libjpeg's image pool, freed with it
    };

    Array arrays[maxArrays];
    int count;
    void (*libjpegFreePool)(j_common_ptr, int);
    void (*libjpegSelfDestruct)(j_common_ptr);
};

// Takes over cinfo's virtual arrays; uses cinfo->client_data. Call right
// after jpeg_create_decompress. arrays must outlive jpeg_destroy; they are
// released with the image pool (jpeg_finish_decompress, jpeg_abort) or by
// jpeg_destroy, whichever comes first.
void useHugePageArrays(j_decompress_ptr cinfo, HugePageArrays& arrays);

// How many arrays are mapped now, over every decode of the process; for the
// tests, which see no other way that mapped memory is given back.
long mappedHugePageArrays();

// Asks the system to back a buffer not yet written to with huge pages where
// it lies on whole ones; a hint, with no effect where they are not offered.
void adviseHugePages(void* data, std::size_t bytes);
