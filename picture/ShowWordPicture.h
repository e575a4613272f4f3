#pragma once
// The board operation that loads a word's picture into the picture control
// and fits it into its frame.

#include <QSize>
#include <string>

class TJPEGImage;

// Loads programFolder + "/immagini/" + wordFileName (programFolder ends with
// "/", so the path holds "//" before immagini, as messages show it), then
// applies the fit rule against the frame's outer size. When the load throws,
// the flags are left as they were and the exception goes on to the caller.
void showWordPicture(TJPEGImage& image, QSize frameOuterSize, const std::string& programFolder,
                     const std::string& wordFileName);
