// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/SoundWarmUp.h"

#include "sound/EspeakSpeech.h"
#include "sound/QtAudioOutlet.h"

SoundWarmUp::SoundWarmUp(QtAudioOutlet& outlet) : outlet_(outlet)
{
}

void SoundWarmUp::dealt()
{
    // The warm-up runs once, on the first deal; later deals return at once.
    if (started_)
        return;
    started_ = true;
    EspeakSpeech::prepareInBackground();
    outlet_.prepare();
}
