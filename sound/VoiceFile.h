// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A word's recorded voice on disk: the WAV file beside its picture (its
// path comes from voiceFileFor in core/PictureNames.h). Saving writes the
// whole file under a temporary name first, so a failed save leaves the
// voice that was there before.

#include "sound/PcmSound.h"

#include <cstddef>
#include <string>

// More than ten minutes of the game's sound: no recording of one word is
// this long, and reading stops here on anything bigger.
inline constexpr std::size_t kMaxVoiceFileBytes = 8 * 1024 * 1024;

// Writes the voice as a 16-bit mono WAV file, replacing the one there.
// Throws Exception "Cannot write <path>: <reason>".
void saveVoiceFile(const std::string& voicePath, const PcmSound& voice);

// Removes the voice file; one that is already gone is no error. Throws
// Exception "Cannot remove <path>: <reason>".
void deleteVoiceFile(const std::string& voicePath);

// Whether a voice file is there to play or delete. Something else under
// its name (a folder) is not a voice file.
bool voiceFileExists(const std::string& voicePath);

// The voice file's sound. Throws EFOpenError "Cannot open <path>: <reason>"
// and EWavError for bytes that are no playable WAV file.
PcmSound readVoiceFile(const std::string& voicePath);
