// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture/JpegEncoder.h"

#include "core/Exceptions.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <jpeglib.h>
#include <memory>
#include <type_traits>

// As in the decoder: a libjpeg error leaves by longjmp into encodeProtected,
// whose frame and the frames it jumps over hold nothing with a destructor;
// the exception is thrown afterwards.

namespace {

struct ErrorManager {
    jpeg_error_mgr pub; // first member: libjpeg hands back a pointer to it
    std::jmp_buf jumpBack;
    char message[JMSG_LENGTH_MAX];
};

struct EncodeSession {
    jpeg_compress_struct cinfo;
    ErrorManager errors;
    unsigned char* output; // malloc'ed by libjpeg's memory destination
    unsigned long outputSize;
};
static_assert(std::is_trivially_destructible_v<EncodeSession>);

void errorExit(j_common_ptr cinfo)
{
    auto* errors = reinterpret_cast<ErrorManager*>(cinfo->err);
    (*cinfo->err->format_message)(cinfo, errors->message);
    std::longjmp(errors->jumpBack, 1);
}

// Warnings (there are none for a well-formed picture) are not printed.
void ignoreMessage(j_common_ptr)
{
}

// REQUIRES: rgb is in QImage::Format_RGB888.
bool encodeProtected(EncodeSession& session, const QImage& rgb, int quality)
{
    j_compress_ptr cinfo = &session.cinfo;
    cinfo->err = jpeg_std_error(&session.errors.pub);
    session.errors.pub.error_exit = errorExit;
    session.errors.pub.output_message = ignoreMessage;
    if (setjmp(session.errors.jumpBack)) {
        jpeg_destroy_compress(cinfo);
        return false;
    }

    jpeg_create_compress(cinfo);
    jpeg_mem_dest(cinfo, &session.output, &session.outputSize);
    cinfo->image_width = static_cast<JDIMENSION>(rgb.width());
    cinfo->image_height = static_cast<JDIMENSION>(rgb.height());
    cinfo->input_components = 3;
    cinfo->in_color_space = JCS_RGB;
    jpeg_set_defaults(cinfo);
    jpeg_set_quality(cinfo, quality, TRUE);
    jpeg_start_compress(cinfo, TRUE);
    while (cinfo->next_scanline < cinfo->image_height) {
        // libjpeg takes rows as non-const but only reads them.
        JSAMPROW row = const_cast<JSAMPROW>(rgb.constScanLine(static_cast<int>(cinfo->next_scanline)));
        jpeg_write_scanlines(cinfo, &row, 1);
    }
    jpeg_finish_compress(cinfo);
    jpeg_destroy_compress(cinfo);
    return true;
}

} // namespace

std::vector<std::uint8_t> encodeBaselineJpeg(const QImage& image, int quality)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    EncodeSession session{};
    const bool encoded = encodeProtected(session, rgb, quality);
    const std::unique_ptr<unsigned char, decltype(&std::free)> output(session.output, &std::free);
    if (!encoded)
        throw EJPEGException(session.errors.message);
    return {output.get(), output.get() + session.outputSize};
}
