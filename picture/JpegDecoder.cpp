// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture/JpegDecoder.h"

#include "core/Exceptions.h"
#include "picture/BmpWriter.h"
#include "picture/HugePageArrays.h"
#include "picture/MemorySource.h"
#include "picture/PictureMessages.h"
#include "picture/ProgressRule.h"

#include <csetjmp>
#include <cstdio>
#include <jerror.h>
#include <jpeglib.h>
#include <string>
#include <type_traits>

// libjpeg is C: an error leaves it by longjmp back into decodeProtected,
// never by a C++ exception thrown through its frames. Every frame the jump
// can cross (libjpeg's, our callbacks', decodeProtected's) therefore holds
// only trivially destructible objects; the exception is thrown afterwards,
// from plain C++ code.

namespace {

struct ErrorManager {
    jpeg_error_mgr pub; // first member: libjpeg hands back a pointer to it
    std::jmp_buf jumpBack;
    char message[JMSG_LENGTH_MAX];
};

// libjpeg calls its progress monitor after every row of every pass, the
// quantizer's first pass inside jpeg_start_decompress included.
struct CancelMonitor {
    jpeg_progress_mgr pub; // first member: libjpeg hands back a pointer to it
    const std::atomic<bool>* cancel;
};

// Everything one decode needs from libjpeg, kept out of decodeProtected's
// frame so that it survives the jump.
struct DecodeSession {
    jpeg_decompress_struct cinfo;
    ErrorManager errors;
    MemorySource source;
    HugePageArrays arrays;
    BmpWriter writer;
    CancelMonitor monitor;
};
static_assert(std::is_trivially_destructible_v<DecodeSession>);

// Releases the decompression object on every path, exceptions from the
// progress handler or the BMP buffer's allocation included. jpeg_destroy may
// run twice: it forgets its memory the first time.
class SessionRelease {
public:
    explicit SessionRelease(DecodeSession& session) : session_(session) {}
    ~SessionRelease() { jpeg_destroy_decompress(&session_.cinfo); }
    SessionRelease(const SessionRelease&) = delete;
    SessionRelease& operator=(const SessionRelease&) = delete;

private:
    DecodeSession& session_;
};

// libjpeg's standard emit_message hands the first warning here as well as
// every error, so with trace_level 0 the first warning ends the decode too.
void outputMessage(j_common_ptr cinfo)
{
    auto* errors = reinterpret_cast<ErrorManager*>(cinfo->err);
    (*cinfo->err->format_message)(cinfo, errors->message);
    std::longjmp(errors->jumpBack, 1);
}

void errorExit(j_common_ptr cinfo)
{
    outputMessage(cinfo);
}

// What the failure means for the person who chose the picture; the other
// codes of libjpeg's long list are all a damaged file to them.
FailureCode failureCodeOf(const jpeg_error_mgr& err)
{
    switch (err.msg_code) {
    case JERR_PICTURE_TOO_LARGE:
        return FailureCode::PictureTooLarge;
    case JERR_NO_SOI:
        return FailureCode::PictureNotJpeg;
    case JWRN_JPEG_EOF:
    case JERR_INPUT_EOF:
    case JERR_INPUT_EMPTY:
        return FailureCode::PictureTruncated;
    case JERR_BMP_COLORSPACE:
    case JERR_CONVERSION_NOTIMPL:
        return FailureCode::PictureColours;
    default:
        return FailureCode::PictureDamaged;
    }
}

std::vector<std::string> failureDetailsOf(const jpeg_error_mgr& err)
{
    if (err.msg_code != JERR_PICTURE_TOO_LARGE)
        return {};
    return {std::to_string(err.msg_parm.i[0]), std::to_string(err.msg_parm.i[1])};
}

// Comment segments are read past: two-byte big-endian length, then the rest.
int nextByte(j_decompress_ptr cinfo)
{
    jpeg_source_mgr& src = *cinfo->src;
    if (src.bytes_in_buffer == 0)
        (*src.fill_input_buffer)(cinfo);
    --src.bytes_in_buffer;
    return *src.next_input_byte++;
}

boolean skipCommentSegment(j_decompress_ptr cinfo)
{
    const int high = nextByte(cinfo);
    const long length = high << 8 | nextByte(cinfo);
    const long rest = length - 2;
    if (rest > 0)
        (*cinfo->src->skip_input_data)(cinfo, rest);
    return TRUE;
}

void stopWhenCancelled(j_common_ptr cinfo)
{
    const auto* monitor = reinterpret_cast<const CancelMonitor*>(cinfo->progress);
    if (monitor->cancel->load(std::memory_order_relaxed))
        ERREXIT(cinfo, JERR_DECODE_CANCELLED);
}

void watchForCancel(DecodeSession& session, const std::atomic<bool>* cancel)
{
    if (cancel == nullptr)
        return;
    session.monitor.pub.progress_monitor = stopWhenCancelled;
    session.monitor.cancel = cancel;
    session.cinfo.progress = &session.monitor.pub;
}

static_assert(maxPicturePixels == 64'000'000, "the too-large message names the bound");

void refuseHugePicture(j_decompress_ptr cinfo)
{
    const std::uint64_t pixels = std::uint64_t{cinfo->image_width} * cinfo->image_height;
    if (pixels > maxPicturePixels)
        ERREXIT2(cinfo, JERR_PICTURE_TOO_LARGE, cinfo->image_width, cinfo->image_height);
}

// In the order of the settings; FastProcessing overrides DCTMethod and Dither.
void applySettings(j_decompress_ptr cinfo, const DecodeSettings& settings)
{
    switch (settings.numOfColors) {
    case TNumOfColors::_16:
        cinfo->quantize_colors = TRUE;
        cinfo->desired_number_of_colors = 16;
        break;
    case TNumOfColors::_256:
        cinfo->quantize_colors = TRUE;
        cinfo->desired_number_of_colors = 256;
        break;
    case TNumOfColors::TrueColor:
        break;
    }
    switch (settings.dctMethod) {
    case TDCTMethod::Integ:
        cinfo->dct_method = JDCT_ISLOW;
        break;
    case TDCTMethod::FastInteg:
        cinfo->dct_method = JDCT_IFAST;
        break;
    case TDCTMethod::FloatingPoint:
        cinfo->dct_method = JDCT_FLOAT;
        break;
    }
    switch (settings.dither) {
    case TDither::None:
        cinfo->dither_mode = JDITHER_NONE;
        break;
    case TDither::FS:
        cinfo->dither_mode = JDITHER_FS;
        break;
    case TDither::Ordered:
        cinfo->dither_mode = JDITHER_ORDERED;
        break;
    }
    if (settings.fastProcessing) {
        cinfo->two_pass_quantize = FALSE;
        cinfo->dither_mode = JDITHER_ORDERED;
        if (!cinfo->quantize_colors)
            cinfo->desired_number_of_colors = 216;
        cinfo->dct_method = JDCT_IFAST;
        cinfo->do_fancy_upsampling = FALSE;
    }
    if (settings.grayScale)
        cinfo->out_color_space = JCS_GRAYSCALE;
    if (settings.noSmooth)
        cinfo->do_fancy_upsampling = FALSE;
    if (settings.onePass)
        cinfo->two_pass_quantize = FALSE;
}

// Returns false when libjpeg reported an error or a warning; the message is
// then in session.errors.message. Holds no object with a destructor.
bool decodeProtected(DecodeSession& session, std::span<const std::uint8_t> jpeg, const DecodeSettings& settings,
                     const ProgressOptions& progress, std::vector<std::uint8_t>& bmp)
{
    j_decompress_ptr cinfo = &session.cinfo;
    cinfo->err = jpeg_std_error(&session.errors.pub);
    session.errors.pub.output_message = outputMessage;
    session.errors.pub.error_exit = errorExit;
    session.errors.pub.trace_level = 0;
    installPictureMessages(session.errors.pub);
    if (setjmp(session.errors.jumpBack)) {
        jpeg_destroy_decompress(cinfo);
        return false;
    }

    jpeg_create_decompress(cinfo);
    useHugePageArrays(cinfo, session.arrays);
    watchForCancel(session, progress.cancel);
    jpeg_set_marker_processor(cinfo, JPEG_COM, skipCommentSegment);
    attachMemorySource(cinfo, session.source, jpeg);
    jpeg_read_header(cinfo, TRUE);
    refuseHugePicture(cinfo);
    applySettings(cinfo, settings);
    session.writer.setUp(cinfo, bmp);
    jpeg_start_decompress(cinfo);

    JSAMPARRAY row = (*cinfo->mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(cinfo), JPOOL_IMAGE,
                                                 cinfo->output_width * cinfo->output_components, 1);
    ProgressRule progressRule(progress.step);
    while (cinfo->output_scanline < cinfo->output_height) {
        jpeg_read_scanlines(cinfo, row, 1);
        session.writer.putRow(row[0]);
        if (progressRule.afterRow(cinfo->output_scanline, cinfo->output_height) && progress.report)
            progress.report();
    }

    session.writer.finish();
    jpeg_finish_decompress(cinfo);
    jpeg_destroy_decompress(cinfo);
    return true;
}

} // namespace

std::vector<std::uint8_t> decodeJpegToBmp(std::span<const std::uint8_t> jpeg, const DecodeSettings& settings,
                                          const ProgressOptions& progress)
{
    DecodeSession session{};
    SessionRelease release(session);
    std::vector<std::uint8_t> bmp;
    if (!decodeProtected(session, jpeg, settings, progress, bmp)) {
        if (session.errors.pub.msg_code == JERR_DECODE_CANCELLED)
            throw DecodeCancelled{};
        throw EJPEGException(failureCodeOf(session.errors.pub), failureDetailsOf(session.errors.pub),
                             session.errors.message);
    }
    return bmp;
}
