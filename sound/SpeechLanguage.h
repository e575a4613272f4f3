// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The languages Quendo speaks, each with its own voice and its own rules for
// reading a syllable.

enum class SpeechLanguage {
    Italian,
    English,
    French,
    German,
    Spanish
};
