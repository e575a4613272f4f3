// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The teacher's voice for one word: Record (which turns into Stop; Ctrl+R
// in the whole window), the microphone to record from, Play and Delete,
// with a line that says what happened. Stop saves the recording as the
// word's voice file at once; a recording that is silent or too short is
// refused and the voice already there stays, as it does when the file
// cannot be written. Recording stops by itself at the length cap of
// VoiceRecording, and Record then rests a moment, so that a Stop clicked
// just late starts no new take over the voice just saved.

#include "sound/VoiceRecording.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <memory>
#include <string>

class AudioCapture;
class AudioOutlet;
class MicrophoneSetting;
class QComboBox;
class QLabel;
class QPushButton;

class VoiceRecorderPanel : public QWidget {
    Q_OBJECT
public:
    // Records from the default microphone, plays on the default output.
    explicit VoiceRecorderPanel(QWidget* parent = nullptr);
    // Records and plays through the given ones, which must outlive the panel.
    VoiceRecorderPanel(AudioCapture& capture, AudioOutlet& outlet, QWidget* parent = nullptr);
    ~VoiceRecorderPanel() override;

    // The word's voice file: voiceFileFor() of its picture. Empty means no
    // word yet, and every button is disabled. A recording under way for
    // the word before is dropped: it is not this word's voice.
    void setVoiceFile(const std::string& voicePath);
    const std::string& voiceFile() const { return voicePath_; }

    bool isRecording() const;
    // The line shown under the buttons: the voice's state or the last error.
    QString message() const;
    // The microphones to choose from, listed again (one plugged in or out).
    void listMicrophones();
    // Keeps the teacher's choice of microphone in setting from now on, and
    // chooses the one kept there when it is plugged in; the system's
    // default input otherwise.
    void rememberMicrophone(std::unique_ptr<MicrophoneSetting> setting);

signals:
    // The voice file is about to be saved or deleted, and then was.
    void voiceChanging();
    void voiceChanged();

private:
    VoiceRecorderPanel(std::unique_ptr<AudioCapture> ownCapture, std::unique_ptr<AudioOutlet> ownOutlet,
                       QWidget* parent);

    void buildControls();
    void recordClicked();
    void startRecording();
    void chunkArrived(const PcmSound& chunk);
    void captureFailed();
    void finishRecording();
    void dropRecording();
    void saveRecording();
    void playVoice();
    void deleteVoice();
    void refreshButtons();
    void showMessage(const QString& text);
    QString voiceStateText() const;

    std::unique_ptr<AudioCapture> ownCapture_;
    std::unique_ptr<MicrophoneSetting> microphoneSetting_;
    std::unique_ptr<AudioOutlet> ownOutlet_;
    AudioCapture& capture_;
    AudioOutlet& outlet_;

    std::string voicePath_;
    VoiceRecording recording_;
    // Set while a recording is thrown away, so its last chunk is ignored.
    bool dropping_ = false;

    // Running for a moment after the recording stopped at its cap.
    QTimer resting_;

    QPointer<QPushButton> record_;
    QPointer<QComboBox> microphoneChoice_;
    QPointer<QPushButton> play_;
    QPointer<QPushButton> delete_;
    QPointer<QLabel> message_;
};
