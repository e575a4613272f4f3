// SPDX-License-Identifier: GPL-3.0-or-later
// Machines without a sound card, CI among them, must run the game silently:
// nothing played, no message, no exception, no wait.

#include "sound/Chimes.h"
#include "sound/QtAudioOutlet.h"

#include <QAudioDevice>
#include <QString>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// What Qt and its multimedia backends say while an instance lives.
class QtMessages {
public:
    QtMessages() { previous_ = qInstallMessageHandler(&QtMessages::record); }
    ~QtMessages() { qInstallMessageHandler(previous_); }
    QtMessages(const QtMessages&) = delete;
    QtMessages& operator=(const QtMessages&) = delete;

    static std::vector<std::string>& said()
    {
        static std::vector<std::string> messages;
        return messages;
    }

private:
    static void record(QtMsgType, const QMessageLogContext&, const QString& message)
    {
        said().push_back(message.toStdString());
    }

    QtMessageHandler previous_;
};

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
    QtMessages::said().clear();
    const QtMessages messages;
    QtAudioOutlet outlet{QAudioDevice()};
    EXPECT_FALSE(outlet.hasDevice());
    playEverything(outlet);
    EXPECT_FALSE(outlet.sinkOpened());
    EXPECT_EQ(QtMessages::said(), std::vector<std::string>{});
}

TEST(QtAudioOutlet, DefaultDeviceWhateverTheMachineHasNeverFails)
{
    QtAudioOutlet outlet;
    playEverything(outlet);
}
