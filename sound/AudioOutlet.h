// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where sounds go. One sound plays at a time: play() cuts short whatever is
// playing and starts at once; playNext() follows what is playing without a
// gap (or starts at once when nothing is). Nothing here waits for a sound to
// end, and an outlet with no device is silent without a word.

#include "sound/PcmSound.h"

class AudioOutlet {
public:
    virtual ~AudioOutlet() = default;

    virtual void play(const PcmSound& sound) = 0;
    virtual void playNext(const PcmSound& sound) = 0;
    virtual void stop() = 0;
};
