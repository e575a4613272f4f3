// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/VoiceFile.h"

#include "core/RegularFile.h"
#include "core/WholeFileWriter.h"
#include "sound/WavFile.h"

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

void saveVoiceFile(const std::string& voicePath, const PcmSound& voice)
{
    // The whole WAV image is built in memory first, then handed to writeWholeFile in one piece.
    const std::string bytes = wavFromSound(voice);
    writeWholeFile(voicePath, {reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()},
                   ExistingFile::Replace);
}

void deleteVoiceFile(const std::string& voicePath)
{
    // ENOENT means the file is already gone, which counts as removed. errno is copied at once
    // because building the message calls functions that may change it.
    if (unlink(voicePath.c_str()) != 0 && errno != ENOENT) {
        const int error = errno;
        throw Exception(FailureCode::CannotRemove, {voicePath}, "Cannot remove " + voicePath + ": " + std::strerror(error),
                        error);
    }
}

bool voiceFileExists(const std::string& voicePath)
{
    struct stat info;
    // An empty path is refused before stat is called, and S_ISREG rules out a folder under the
    // name.
    return !voicePath.empty() && stat(voicePath.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

PcmSound readVoiceFile(const std::string& voicePath)
{
    // The byte limit bounds how much of the file is read.
    const QByteArray file = readWholeFile(voicePath, kMaxVoiceFileBytes);
    return soundFromWav(std::string_view(file.constData(), static_cast<std::size_t>(file.size())));
}
