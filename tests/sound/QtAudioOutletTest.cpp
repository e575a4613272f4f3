// SPDX-License-Identifier: GPL-3.0-or-later
// Machines without a sound card, CI among them, must run the game silently:
// no message, no exception, no wait.

#include "sound/Chimes.h"
#include "sound/QtAudioOutlet.h"

#include <QAudioDevice>
#include <gtest/gtest.h>

namespace {

void playEverything(QtAudioOutlet& outlet)
{
    outlet.play(happyChime());
    outlet.playNext(cheerfulChime());
    outlet.play(gentleChime());
    outlet.playNext({22050, {}});
    outlet.stop();
    outlet.stop();
    outlet.playNext(happyChime());
}

} // namespace

TEST(QtAudioOutlet, NoDeviceIsSilentAndGoesOn)
{
    QtAudioOutlet outlet{QAudioDevice()};
    EXPECT_FALSE(outlet.hasDevice());
    playEverything(outlet);
}

TEST(QtAudioOutlet, DefaultDeviceWhateverTheMachineHasNeverFails)
{
    QtAudioOutlet outlet;
    playEverything(outlet);
}
