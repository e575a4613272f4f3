// SPDX-License-Identifier: GPL-3.0-or-later
// The voice panel as a teacher works it, with the mouse or the keyboard,
// over a fake microphone and an outlet that only keeps what it was asked.

#include "words/VoiceRecorderPanel.h"

#include "words/MicrophoneSetting.h"

#include "core/PictureNames.h"
#include "sound/VoiceFile.h"

#include "FakeCapture.h"
#include "FileSizeLimit.h"
#include "RecordingOutlet.h"
#include "TestFiles.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <filesystem>
#include <gtest/gtest.h>

namespace {

// Builds a square wave at 44100 Hz: two samples at +loudness, then two at −loudness, repeated. Its
// length is seconds × 44100 samples; for example, 0.6 s gives 26460 samples.
PcmSound spoken(double seconds, std::int16_t loudness = 6000)
{
    PcmSound sound{44100, {}};
    for (long i = 0; i < static_cast<long>(seconds * sound.sampleRate); ++i)
        sound.samples.push_back(static_cast<std::int16_t>(i % 4 < 2 ? loudness : -loudness));
    return sound;
}

// Each test gets a panel wired to a fake microphone and an outlet that records its calls. folder
// is declared before picture and voice because their initialisers write into it. capture and
// outlet are declared before panel because the panel takes them by reference.
class VoicePanel : public ::testing::Test {
protected:
    // picture is the written file's path. voice is the voice file derived from it,
    // immagini/gat-to.wav beside the picture, as the first test shows.
    VoicePanel() : picture(folder.write("immagini/gat-to.jpg", "a picture")), voice(voiceFileFor(picture))
    {
        panel.resize(500, 120);
        panel.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&panel));
    }

    // Looks buttons up by objectName, so renaming a button in the panel makes these helpers return
    // null.
    QPushButton* button(const char* name) { return panel.findChild<QPushButton*>(name); }
    QPushButton* record() { return button("recordButton"); }
    QPushButton* play() { return button("playButton"); }
    QPushButton* remove() { return button("deleteButton"); }
    void click(QPushButton* b) { QTest::mouseClick(b, Qt::LeftButton); }

    // Record, say the word, stop: all by mouse.
    void recordWord(const PcmSound& word)
    {
        click(record());
        ASSERT_TRUE(panel.isRecording());
        capture.hear(word);
        click(record());
    }

    TempFolder folder;
    std::string picture;
    std::string voice;
    FakeCapture capture;
    RecordingOutlet outlet;
    VoiceRecorderPanel panel{capture, outlet};
};

} // namespace

TEST_F(VoicePanel, ARecordingSavedAtStopLandsBesideThePictureAndPlaysBack)
{
    panel.setVoiceFile(voice);
    QSignalSpy changed(&panel, &VoiceRecorderPanel::voiceChanged);
    // Before anything is recorded there is no voice file, so there is nothing to play or delete.
    EXPECT_FALSE(play()->isEnabled());
    EXPECT_FALSE(remove()->isEnabled());

    click(record());
    EXPECT_TRUE(panel.isRecording());
    // The ampersand marks the button's keyboard mnemonic letter.
    EXPECT_EQ(record()->text(), "&Ferma");
    // Nothing to play or delete while the recording runs.
    EXPECT_FALSE(play()->isEnabled());
    const PcmSound word = spoken(0.6);
    // The fake capture hands these samples to the panel as if the microphone had heard them.
    capture.hear(word);
    click(record());

    EXPECT_FALSE(panel.isRecording());
    EXPECT_EQ(record()->text(), "&Registra");
    ASSERT_TRUE(std::filesystem::is_regular_file(folder.path() + "immagini/gat-to.wav"));
    // The saved file holds exactly the samples heard.
    EXPECT_EQ(readVoiceFile(folder.path() + "immagini/gat-to.wav"), word);
    // One saved take emits exactly one voiceChanged.
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(panel.message(), "Voce salvata.");

    click(play());
    ASSERT_FALSE(outlet.entries.empty());
    EXPECT_EQ(outlet.entries.back().call, RecordingOutlet::Call::Play);
    // Play hands the saved sound to the outlet unchanged.
    EXPECT_EQ(outlet.entries.back().sound, word);
}

TEST_F(VoicePanel, TheKeyboardRecordsAndDeletes)
{
    panel.setVoiceFile(voice);
    QSignalSpy changed(&panel, &VoiceRecorderPanel::voiceChanged);
    record()->setFocus();
    // Space presses the button that has focus, the same as a click.
    QTest::keyClick(record(), Qt::Key_Space);
    EXPECT_TRUE(panel.isRecording());
    capture.hear(spoken(0.5));
    QTest::keyClick(record(), Qt::Key_Space);
    ASSERT_TRUE(voiceFileExists(voice));

    // Tab leads from Record to the microphone, to Play, to Delete.
    QTest::keyClick(&panel, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), panel.findChild<QComboBox*>("microphoneChoice"));
    QTest::keyClick(&panel, Qt::Key_Tab);
    EXPECT_TRUE(play()->hasFocus());
    QTest::keyClick(&panel, Qt::Key_Tab);
    ASSERT_TRUE(remove()->hasFocus());
    QTest::keyClick(remove(), Qt::Key_Space);
    EXPECT_FALSE(voiceFileExists(voice));
    // There are two changes: the save, then the delete.
    EXPECT_EQ(changed.count(), 2);
}

TEST_F(VoicePanel, DeleteRemovesTheVoiceFile)
{
    // A voice saved before the panel is pointed at it is enough to enable Delete.
    saveVoiceFile(voice, spoken(0.5));
    panel.setVoiceFile(voice);
    QSignalSpy changed(&panel, &VoiceRecorderPanel::voiceChanged);
    ASSERT_TRUE(remove()->isEnabled());
    click(remove());
    EXPECT_FALSE(std::filesystem::exists(voice));
    // Delete removes only the voice file, never the picture beside it.
    EXPECT_TRUE(std::filesystem::exists(picture));
    EXPECT_EQ(changed.count(), 1);
    EXPECT_FALSE(play()->isEnabled());
    EXPECT_FALSE(remove()->isEnabled());
    EXPECT_EQ(panel.message(), "Voce eliminata.");
}

TEST_F(VoicePanel, WithoutAMicrophoneRecordIsDisabledAndSaysWhy)
{
    // The microphone is missing before setVoiceFile, so the panel finds no microphone when it sets
    // up for this word.
    capture.microphone = false;
    saveVoiceFile(voice, spoken(0.5));
    panel.setVoiceFile(voice);
    EXPECT_FALSE(record()->isEnabled());
    EXPECT_TRUE(record()->toolTip().contains("Nessun microfono")) << record()->toolTip().toStdString();
    EXPECT_TRUE(panel.message().contains("Nessun microfono")) << panel.message().toStdString();
    // A voice recorded elsewhere still plays and can be deleted.
    EXPECT_TRUE(play()->isEnabled());
    EXPECT_TRUE(remove()->isEnabled());
}

TEST_F(VoicePanel, NoWordYetDisablesEverything)
{
    panel.setVoiceFile(voice);
    // An empty path means no word is shown, and every button turns off, even after a valid word.
    panel.setVoiceFile("");
    for (QPushButton* b : {record(), play(), remove()})
        EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
}

TEST_F(VoicePanel, EveryControlHasAnAccessibleName)
{
    panel.setVoiceFile(voice);
    for (QWidget* w : panel.findChildren<QWidget*>()) {
        // Not the parts of the microphone list's hidden popup.
        if (w->isVisible())
            EXPECT_FALSE(w->accessibleName().isEmpty()) << w->objectName().toStdString();
    }
    const QString idle = record()->accessibleName();
    click(record());
    // The Record button's accessible name changes while a take is running.
    EXPECT_NE(record()->accessibleName(), idle);
}

TEST_F(VoicePanel, AForgottenRecordingStopsAtTheCapAndIsSaved)
{
    panel.setVoiceFile(voice);
    QSignalSpy changed(&panel, &VoiceRecorderPanel::voiceChanged);
    click(record());
    // Sound is fed one second at a time, up to twelve seconds, until the panel stops the take on
    // its own.
    for (int second = 0; second < 12 && panel.isRecording(); ++second)
        capture.hear(spoken(1.0));
    EXPECT_FALSE(panel.isRecording());
    EXPECT_EQ(record()->text(), "&Registra");
    EXPECT_EQ(changed.count(), 1);
    // The file holds exactly the cap. The part of the last chunk beyond it is not saved.
    EXPECT_DOUBLE_EQ(readVoiceFile(voice).seconds(), VoiceRecording::kMaxSeconds);
}

TEST_F(VoicePanel, ARecordingNotWorthKeepingLeavesTheVoiceThere)
{
    saveVoiceFile(voice, spoken(0.5));
    const std::string before = readFile(voice);
    panel.setVoiceFile(voice);
    QSignalSpy changed(&panel, &VoiceRecorderPanel::voiceChanged);

    // Each case is a take the panel refuses. A loudness of 20 counts as silence, an empty sound as
    // nothing, and 0.05 s (2205 samples) as too short.
    const struct {
        const char* what;
        PcmSound heard;
        const char* told;
    } cases[] = {
        {"a muted microphone", spoken(2.0, 20), "Non si è sentito niente"},
        {"nothing at all", PcmSound{}, "Non si è sentito niente"},
        {"a click", spoken(0.05), "troppo breve"},
    };
    for (const auto& c : cases) {
        recordWord(c.heard);
        EXPECT_TRUE(panel.message().contains(QString::fromUtf8(c.told)))
            << c.what << ": " << panel.message().toStdString();
        // Every refused take leaves the old file byte for byte as it was.
        EXPECT_EQ(readFile(voice), before) << c.what;
    }
    EXPECT_EQ(changed.count(), 0);
}

TEST_F(VoicePanel, AFailedSaveIsShownAndTheOldVoiceStays)
{
    saveVoiceFile(voice, spoken(0.2));
    const std::string before = readFile(voice);
    panel.setVoiceFile(voice);
    QSignalSpy changed(&panel, &VoiceRecorderPanel::voiceChanged);
    {
        // While diskAlmostFull lives, the limit is the old file's size in bytes. The 2-second take
        // is larger than that 0.2-second file, so writing it fails. The limit ends with the block.
        const FileSizeLimit diskAlmostFull(static_cast<rlim_t>(before.size()));
        recordWord(spoken(2.0));
    }
    EXPECT_EQ(panel.message(), "Impossibile salvare la voce: il file è troppo grande per il disco");
    EXPECT_EQ(readFile(voice), before);
    EXPECT_EQ(changed.count(), 0);
    // The old voice is still there, so Play stays enabled.
    EXPECT_TRUE(play()->isEnabled());
}

TEST_F(VoicePanel, AFolderThatIsGoneIsShown)
{
    // The voice's folder does not exist, so the save fails, and with no file Play stays disabled.
    panel.setVoiceFile(folder.path() + "gone/ca-sa.wav");
    recordWord(spoken(0.5));
    EXPECT_EQ(panel.message(), "Impossibile salvare la voce: la cartella non c'è");
    EXPECT_FALSE(play()->isEnabled());
}

TEST_F(VoicePanel, ARecordingForTheWordBeforeIsNotSavedForTheNext)
{
    const std::string otherVoice = voiceFileFor(folder.write("immagini/ca-sa.jpg", "another picture"));
    panel.setVoiceFile(voice);
    QSignalSpy changed(&panel, &VoiceRecorderPanel::voiceChanged);
    click(record());
    capture.hear(spoken(0.5));
    // Even with more sound queued in the capture, changing the word ends the take without saving
    // it to either word.
    capture.lastChunk = spoken(0.5);
    panel.setVoiceFile(otherVoice);
    EXPECT_FALSE(panel.isRecording());
    EXPECT_FALSE(voiceFileExists(voice));
    EXPECT_FALSE(voiceFileExists(otherVoice));
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(record()->text(), "&Registra");
}

TEST_F(VoicePanel, AMicrophoneThatFailsOrWillNotOpenIsShown)
{
    panel.setVoiceFile(voice);
    click(record());
    capture.hear(spoken(0.5));
    // A microphone that fails mid-take ends the recording and saves nothing.
    capture.fail();
    EXPECT_FALSE(panel.isRecording());
    EXPECT_EQ(record()->text(), "&Registra");
    EXPECT_TRUE(panel.message().contains("microfono")) << panel.message().toStdString();
    EXPECT_FALSE(voiceFileExists(voice));

    // This time the capture will not start, so Record starts no take.
    capture.refuseToOpen = true;
    click(record());
    EXPECT_FALSE(panel.isRecording());
    EXPECT_TRUE(panel.message().contains("microfono")) << panel.message().toStdString();
}

TEST_F(VoicePanel, ABrokenVoiceFileIsShownWhenPlayed)
{
    // The file exists but holds no valid sound.
    folder.write("immagini/gat-to.wav", "RIFF but no sound");
    panel.setVoiceFile(voice);
    click(play());
    EXPECT_TRUE(panel.message().startsWith("Impossibile ascoltare la voce")) << panel.message().toStdString();
    // A broken file reaches the outlet as nothing, or at most as a Stop.
    EXPECT_TRUE(outlet.entries.empty() || outlet.entries.back().call == RecordingOutlet::Call::Stop);
}

// A Stop clicked just as the recording reached its cap must not start a new
// take over the voice just saved.
TEST_F(VoicePanel, AClickJustAfterTheCapStartsNothing)
{
    panel.setVoiceFile(voice);
    click(record());
    // The sound is longer than the cap, so the panel stops and saves on its own before the click
    // below.
    capture.hear(spoken(VoiceRecording::kMaxSeconds + 1));
    ASSERT_FALSE(panel.isRecording());
    const std::string saved = readFile(voice);

    click(record());
    // Ctrl+R is Record's shortcut. Right after the cap, neither it nor a click starts a take, so
    // the capture was started only once.
    QTest::keyClick(&panel, Qt::Key_R, Qt::ControlModifier);
    EXPECT_FALSE(panel.isRecording());
    EXPECT_EQ(capture.starts, 1);
    EXPECT_EQ(readFile(voice), saved);

    // Record is enabled again after a short pause, at most the two seconds waited here, and then
    // Ctrl+R starts a take.
    ASSERT_TRUE(QTest::qWaitFor([this] { return record()->isEnabled(); }, 2000));
    QTest::keyClick(&panel, Qt::Key_R, Qt::ControlModifier);
    EXPECT_TRUE(panel.isRecording());
}

TEST_F(VoicePanel, TheMicrophoneChosenBesideRecordIsTheOneRecordedFrom)
{
    capture.inputs = {{"usb-1", "USB microphone"}, {"builtin", "Built-in microphone"}};
    panel.listMicrophones();
    panel.setVoiceFile(voice);
    auto* choice = panel.findChild<QComboBox*>("microphoneChoice");
    ASSERT_NE(choice, nullptr);
    // The list has three entries: the system's default first, then each plugged input.
    ASSERT_EQ(choice->count(), 3);
    EXPECT_EQ(choice->currentText(), "Microfono del sistema");

    choice->setFocus();
    // Down moves to the first listed input, and its id goes to the capture at once.
    QTest::keyClick(choice, Qt::Key_Down);
    EXPECT_EQ(choice->currentText(), "USB microphone");
    EXPECT_EQ(capture.chosen, "usb-1");
    click(record());
    EXPECT_FALSE(choice->isEnabled()) << "no change of microphone in the middle of a take";
    capture.hear(spoken(0.5));
    click(record());
    EXPECT_TRUE(choice->isEnabled());

    // Unplugged: the system's default again.
    capture.inputs = {{"builtin", "Built-in microphone"}};
    panel.listMicrophones();
    EXPECT_EQ(choice->currentText(), "Microfono del sistema");
    EXPECT_EQ(capture.chosen, "");
}

// The microphone chosen is chosen again at the next start while it is
// plugged in; otherwise the system's default input records.
TEST_F(VoicePanel, TheMicrophoneChosenIsChosenAgainAtTheNextStart)
{
    const QString settings = QString::fromStdString(folder.path() + "quendo-words.conf");
    capture.inputs = {{"usb-1", "USB microphone"}, {"builtin", "Built-in microphone"}};
    panel.listMicrophones();
    // The setting is read when it is attached, and it is empty here.
    panel.rememberMicrophone(std::make_unique<MicrophoneSetting>(settings));
    auto* choice = panel.findChild<QComboBox*>("microphoneChoice");
    EXPECT_EQ(choice->currentText(), "Microfono del sistema") << "nothing kept yet";
    choice->setFocus();
    // This choice is written to the settings file, which the cases below read.
    QTest::keyClick(choice, Qt::Key_Down);
    ASSERT_EQ(capture.chosen, "usb-1");

    struct Case {
        const char* what;
        std::vector<Microphone> plugged;
        QString shown;
        std::string recordsFrom;
    };
    const Case cases[] = {
        {"still plugged in", capture.inputs, "USB microphone", "usb-1"},
        {"unplugged since", {{"builtin", "Built-in microphone"}}, "Microfono del sistema", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FakeCapture nextCapture;
        nextCapture.inputs = c.plugged;
        // A second panel with its own capture stands for the next start, reading the same settings
        // file.
        VoiceRecorderPanel next(nextCapture, outlet);
        next.rememberMicrophone(std::make_unique<MicrophoneSetting>(settings));
        EXPECT_EQ(next.findChild<QComboBox*>("microphoneChoice")->currentText(), c.shown);
        EXPECT_EQ(nextCapture.chosen, c.recordsFrom);
    }

    // Back to the system's default: nothing is kept.
    QTest::keyClick(choice, Qt::Key_Up);
    EXPECT_EQ(capture.chosen, "");
    EXPECT_EQ(MicrophoneSetting(settings).chosen(), "");
}
