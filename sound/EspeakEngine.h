// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one eSpeak NG of the process. The library is slow to start, holds one
// voice at a time in global state and is not thread-safe, so speech and the
// phonemes of a word both go through here, behind one lock. It starts on
// first use, or ahead of time on a worker thread.

#include "sound/PcmSound.h"

#include <optional>
#include <string>

// Starts the engine on a worker thread, so the first call finds it ready.
void startEspeakInBackground();

// The sound of input in voice; with phonemeInput, [[ ]] in the input holds
// phoneme mnemonics, without it brackets and markup are read as the
// characters they are. Empty when the engine or the voice is missing.
PcmSound espeakSpoken(const std::string& voice, const std::string& input, bool phonemeInput);

// What voice says for text, as eSpeak's phoneme mnemonics with "_" between
// phonemes and a space between words ("l_'Em_@_n"); nullopt when the engine
// or the voice is missing.
std::optional<std::string> espeakPhonemes(const std::string& voice, const std::string& text);
