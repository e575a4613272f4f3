#include "picture/JpegDecoder.h"

#include "app/Exceptions.h"

std::vector<std::uint8_t> decodeJpegToBmp(std::span<const std::uint8_t>, const DecodeSettings&,
                                          const ProgressOptions&)
{
    throw EJPEGException("JPEG decoding is not built yet");
}
