// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An audio outlet that plays nothing and keeps what it was asked to do, in
// order, so a test can check what the player would have heard.

#include "sound/AudioOutlet.h"

#include <vector>

class RecordingOutlet : public AudioOutlet {
public:
    enum class Call {
        Play,
        PlayNext,
        Stop
    };

    struct Entry {
        Call call;
        PcmSound sound; // empty for Stop
    };

    void play(const PcmSound& sound) override { entries.push_back({Call::Play, sound}); }
    void playNext(const PcmSound& sound) override { entries.push_back({Call::PlayNext, sound}); }
    void stop() override { entries.push_back({Call::Stop, {}}); }

    std::vector<Entry> entries;
};
