// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Italian speech from eSpeak NG, synthesized to memory: no daemon, no
// network, no device. The library is one per process, slow to start and not
// thread-safe, so every instance shares one engine behind a lock, started on
// first use or ahead of time by prepareInBackground().
// Words repeat all through a game, so what was spoken is kept.

#include "sound/Speech.h"

#include <map>
#include <mutex>
#include <string>

class EspeakSpeech : public Speech {
public:
    // The voice name eSpeak NG knows, "it" for Italian.
    explicit EspeakSpeech(std::string voice = "it");

    // Starts the engine on a worker thread, so the first word comes at once.
    static void prepareInBackground();

    // Empty when the engine or its voice data is missing.
    PcmSound spoken(const std::string& text) override;

private:
    std::string voice_;
    std::mutex cacheLock_;
    std::map<std::string, PcmSound> cache_;
};
