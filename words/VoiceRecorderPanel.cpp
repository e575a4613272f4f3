// SPDX-License-Identifier: GPL-3.0-or-later
#include "words/VoiceRecorderPanel.h"

#include "core/Exceptions.h"
#include "curate/ReasonTexts.h"
#include "sound/AudioCapture.h"
#include "sound/QtAudioCapture.h"
#include "sound/QtAudioOutlet.h"
#include "sound/VoiceFile.h"
#include "words/MicrophoneSetting.h"
#include "words/WrappingLabel.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QLabel>
#include <QMediaDevices>
#include <QPushButton>
#include <QShortcut>
#include <algorithm>

namespace {

// The cap as a whole number of seconds, the form tr() takes for its %n plurals; a fractional cap
// would be cut down to the second below.
const int kCapSeconds = static_cast<int>(VoiceRecording::kMaxSeconds);
// Long enough for a Stop clicked as the recording reached its cap.
constexpr int kRestAfterCapMilliseconds = 500;

// The reason shown after the colon in the save, play and delete error lines, through the same
// reasonText() the word editor uses.
QString detailOf(const std::exception& e)
{
    return reasonText(e);
}

} // namespace

// Goes through the owning constructor, which alone remembers the microphone in a MicrophoneSetting
// and follows devices plugged in or out.
VoiceRecorderPanel::VoiceRecorderPanel(QWidget* parent)
    : VoiceRecorderPanel(std::make_unique<QtAudioCapture>(), std::make_unique<QtAudioOutlet>(), parent)
{
}

// capture_ and outlet_ can bind to the owned objects here only because ownCapture_ and ownOutlet_
// are declared, and so built, before the two references.
VoiceRecorderPanel::VoiceRecorderPanel(std::unique_ptr<AudioCapture> ownCapture, std::unique_ptr<AudioOutlet> ownOutlet,
                                       QWidget* parent)
    : QWidget(parent), ownCapture_(std::move(ownCapture)), ownOutlet_(std::move(ownOutlet)), capture_(*ownCapture_),
      outlet_(*ownOutlet_)
{
    buildControls();
    rememberMicrophone(std::make_unique<MicrophoneSetting>());
    // A microphone plugged in or out while the window is open.
    connect(new QMediaDevices(this), &QMediaDevices::audioInputsChanged, this, [this] {
        // During a take the line keeps saying one is under way; otherwise its microphone line is
        // brought up to date.
        if (!capture_.recording())
            showMessage(voiceStateText());
        listMicrophones();
        refreshButtons();
    });
}

// With a borrowed capture and outlet no setting is remembered, so a choice from the list goes to
// the capture only, and no device watcher is made.
VoiceRecorderPanel::VoiceRecorderPanel(AudioCapture& capture, AudioOutlet& outlet, QWidget* parent)
    : QWidget(parent), capture_(capture), outlet_(outlet)
{
    buildControls();
}

VoiceRecorderPanel::~VoiceRecorderPanel()
{
    // Stops a take under way and throws it away, so the capture is not left running with callbacks
    // into this panel and the take is not saved.
    dropRecording();
    // Qt's audio objects may run the event loop as they are destroyed with
    // the members below; no click may reach this panel by then.
    for (QObject* child : children())
        child->disconnect(this);
}

void VoiceRecorderPanel::buildControls()
{
    record_ = new QPushButton(this);
    record_->setObjectName("recordButton");
    microphoneChoice_ = new QComboBox(this);
    microphoneChoice_->setObjectName("microphoneChoice");
    microphoneChoice_->setAccessibleName(tr("Microfono"));
    microphoneChoice_->setToolTip(tr("Il microfono da cui registrare"));
    // At least eight characters wide, but no wider for a long device name, so the row beside
    // Record stays narrow.
    microphoneChoice_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    microphoneChoice_->setMinimumContentsLength(8);
    play_ = new QPushButton(tr("Ascolta"), this);
    play_->setObjectName("playButton");
    play_->setAccessibleName(tr("Ascolta la voce registrata"));
    play_->setToolTip(tr("Ascolta la voce registrata"));
    delete_ = new QPushButton(tr("Elimina"), this);
    delete_->setObjectName("deleteButton");
    delete_->setAccessibleName(tr("Elimina la voce registrata"));
    delete_->setToolTip(tr("Elimina la voce registrata: il gioco tornerà alla voce sintetica"));
    // So none of the three becomes the default button when it gets the focus.
    for (QPushButton* button : {record_.data(), play_.data(), delete_.data()})
        button->setAutoDefault(false);

    message_ = new QLabel(this);
    message_->setObjectName("voiceMessage");
    message_->setAccessibleName(tr("Stato della voce"));
    letWrapAnywhere(message_);
    message_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);

    // The microphone beside Record; Play and Delete below, so the pane
    // stays narrow on a small screen.
    auto* recording = new QHBoxLayout;
    recording->addWidget(record_);
    recording->addWidget(microphoneChoice_, 1);
    auto* listening = new QHBoxLayout;
    listening->addWidget(play_);
    listening->addWidget(delete_);
    listening->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(recording);
    layout->addLayout(listening);
    layout->addWidget(message_);

    connect(record_, &QPushButton::clicked, this, &VoiceRecorderPanel::recordClicked);
    // activated comes only from the teacher's choice, not from setCurrentIndex() in
    // listMicrophones() or rememberMicrophone(), so only a choice made by hand is stored.
    connect(microphoneChoice_, &QComboBox::activated, this, [this](int index) {
        const QString id = microphoneChoice_->itemData(index).toString();
        capture_.chooseMicrophone(id.toStdString());
        if (microphoneSetting_)
            microphoneSetting_->choose(id);
    });
    // Record's own key, wherever the focus is in the window; no shortcut of
    // the window's Remove lies near it.
    auto* recordKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_R), this);
    recordKey->setContext(Qt::WindowShortcut);
    connect(recordKey, &QShortcut::activated, this, [this] {
        // Clicking through the button keeps its disabled states: no word, no microphone, or the
        // rest after the cap.
        if (record_->isEnabled())
            record_->click();
    });
    resting_.setSingleShot(true);
    resting_.setInterval(kRestAfterCapMilliseconds);
    connect(&resting_, &QTimer::timeout, this, &VoiceRecorderPanel::refreshButtons);
    connect(play_, &QPushButton::clicked, this, &VoiceRecorderPanel::playVoice);
    connect(delete_, &QPushButton::clicked, this, &VoiceRecorderPanel::deleteVoice);

    // voicePath_ is still empty here, so Record, Play and Delete start disabled.
    listMicrophones();
    showMessage(voiceStateText());
    refreshButtons();
}

void VoiceRecorderPanel::listMicrophones()
{
    // The id chosen before the list is cleared, to be picked again in the new one.
    const QString chosen = microphoneChoice_->currentData().toString();
    microphoneChoice_->clear();
    microphoneChoice_->addItem(tr("Microfono del sistema"), QString());
    for (const Microphone& microphone : capture_.microphones())
        microphoneChoice_->addItem(QString::fromStdString(microphone.name), QString::fromStdString(microphone.id));
    // A microphone chosen and then unplugged leaves the system's default.
    const int at = microphoneChoice_->findData(chosen);
    // findData() gives -1 for a microphone no longer listed and max() turns it into index 0, the
    // system's default with its empty id; the capture is then told that empty id too.
    microphoneChoice_->setCurrentIndex(std::max(at, 0));
    if (at < 0)
        capture_.chooseMicrophone({});
}

void VoiceRecorderPanel::rememberMicrophone(std::unique_ptr<MicrophoneSetting> setting)
{
    microphoneSetting_ = std::move(setting);
    // at is -1 when the kept microphone is not plugged in and 0 when it is the system default,
    // already selected; in both cases nothing changes.
    const int at = microphoneChoice_->findData(microphoneSetting_->chosen());
    if (at <= 0)
        return;
    microphoneChoice_->setCurrentIndex(at);
    capture_.chooseMicrophone(microphoneSetting_->chosen().toStdString());
}

void VoiceRecorderPanel::setVoiceFile(const std::string& voicePath)
{
    // The take belonged to the word before and the sound playing was its voice, so both end before
    // the path changes.
    dropRecording();
    outlet_.stop();
    voicePath_ = voicePath;
    showMessage(voiceStateText());
    refreshButtons();
}

bool VoiceRecorderPanel::isRecording() const
{
    return capture_.recording();
}

QString VoiceRecorderPanel::message() const
{
    // Without the break chances the label holds.
    return message_->text().remove(QChar(0x200B));
}

void VoiceRecorderPanel::recordClicked()
{
    if (capture_.recording())
        finishRecording();
    else
        startRecording();
}

void VoiceRecorderPanel::startRecording()
{
    // The loudspeaker would be heard on the recording.
    outlet_.stop();
    recording_ = VoiceRecording();
    try {
        // Chunks and a failure come back through these callbacks, which hold this panel; the
        // destructor's dropRecording() stops a running capture first.
        capture_.start([this](const PcmSound& chunk) { chunkArrived(chunk); }, [this] { captureFailed(); });
    } catch (const ECaptureError&) {
        // Only ECaptureError is caught here; the take stays empty and Record stays enabled for
        // another try.
        showMessage(tr("Il microfono non si è aperto. Controlla che sia collegato "
                       "e che nessun altro programma lo stia usando."));
        refreshButtons();
        return;
    }
    showMessage(
        tr("Registrazione in corso: di' la parola e premi Ferma (al massimo %n secondi).", nullptr, kCapSeconds));
    refreshButtons();
}

void VoiceRecorderPanel::chunkArrived(const PcmSound& chunk)
{
    if (dropping_)
        return;
    recording_.append(chunk);
    // The last chunk comes from inside stop(), when the capture no longer records.
    if (recording_.full() && capture_.recording()) {
        // The timer starts before finishRecording(), so the refreshButtons() at its end already
        // sees it running and disables Record for the rest.
        resting_.start();
        finishRecording();
    }
}

void VoiceRecorderPanel::captureFailed()
{
    // The chunks so far are thrown away and nothing is written, so the voice already saved stays.
    recording_ = VoiceRecording();
    showMessage(tr("Il microfono ha smesso di registrare: la voce non è stata salvata."));
    refreshButtons();
}

void VoiceRecorderPanel::finishRecording()
{
    // stop() may hand over a last chunk through chunkArrived(); dropping_ is false, so it joins
    // the take before saveRecording() reads it.
    capture_.stop();
    saveRecording();
    recording_ = VoiceRecording();
    refreshButtons();
}

void VoiceRecorderPanel::saveRecording()
{
    // A silent or too short take is refused before voiceChanging is sent, so the window hears
    // nothing for it and the file already there stays.
    switch (recording_.problem()) {
    case RecordingProblem::NothingHeard:
        showMessage(tr("Non si è sentito niente: la voce non è stata salvata. Il microfono è acceso?"));
        return;
    case RecordingProblem::TooShort:
        showMessage(tr("La registrazione è troppo breve: la voce non è stata salvata. Riprova."));
        return;
    case RecordingProblem::None:
        break;
    }
    emit voiceChanging();
    try {
        saveVoiceFile(voicePath_, recording_.voice());
    } catch (const Exception& e) {
        showMessage(tr("Impossibile salvare la voce: %1").arg(detailOf(e)));
        return;
    }
    // recording_ is emptied only after this returns, so full() still tells a take cut at the cap
    // from one stopped by hand.
    showMessage(recording_.full()
                    ? tr("La registrazione si è fermata dopo %n secondi: voce salvata.", nullptr, kCapSeconds)
                    : tr("Voce salvata."));
    emit voiceChanged();
}

void VoiceRecorderPanel::dropRecording()
{
    if (!capture_.recording())
        return;
    dropping_ = true;
    capture_.stop();
    dropping_ = false;
    recording_ = VoiceRecording();
}

void VoiceRecorderPanel::playVoice()
{
    try {
        // As the game plays it: from the first sound on.
        outlet_.play(trimmedSilence(readVoiceFile(voicePath_)));
    } catch (const Exception& e) {
        showMessage(tr("Impossibile ascoltare la voce: %1").arg(detailOf(e)));
    }
}

void VoiceRecorderPanel::deleteVoice()
{
    // Any sound still playing stops before its file is deleted.
    outlet_.stop();
    emit voiceChanging();
    try {
        deleteVoiceFile(voicePath_);
    } catch (const Exception& e) {
        showMessage(tr("Impossibile eliminare la voce: %1").arg(detailOf(e)));
        return;
    }
    showMessage(tr("Voce eliminata."));
    refreshButtons();
    emit voiceChanged();
}

void VoiceRecorderPanel::refreshButtons()
{
    const bool word = !voicePath_.empty();
    const bool recording = capture_.recording();
    const bool microphone = capture_.hasMicrophone();

    // Record needs a word and, to start, a microphone; during a take it stays enabled as Stop even
    // if the microphone goes. A word with no microphone, not recording: disabled.
    record_->setEnabled(word && (recording || microphone) && !resting_.isActive());
    record_->setText(recording ? tr("&Ferma") : tr("&Registra"));
    microphoneChoice_->setEnabled(microphone && !recording);
    record_->setAccessibleName(recording ? tr("Ferma e salva la registrazione") : tr("Registra la voce"));
    if (recording)
        record_->setToolTip(tr("Ferma e salva la registrazione (Ctrl+R)"));
    else if (!microphone)
        record_->setToolTip(tr("Nessun microfono trovato: collega un microfono per registrare la voce."));
    else
        record_->setToolTip(
            tr("Registra la voce della parola (al massimo %n secondi; Ctrl+R)", nullptr, kCapSeconds));

    // Play and Delete need the word's file on disk, checked at each refresh, and are off during a
    // take.
    const bool voice = word && !recording && voiceFileExists(voicePath_);
    play_->setEnabled(voice);
    delete_->setEnabled(voice);
}

void VoiceRecorderPanel::showMessage(const QString& text)
{
    setWrappingText(message_, text);
}

QString VoiceRecorderPanel::voiceStateText() const
{
    QString text;
    if (voicePath_.empty())
        text = tr("Scegli una parola per registrarne la voce.");
    else if (voiceFileExists(voicePath_))
        text = tr("Voce registrata.");
    else
        text = tr("Nessuna voce registrata: il gioco legge la parola con la voce sintetica.");
    if (!capture_.hasMicrophone())
        text += '\n' + tr("Nessun microfono trovato: collega un microfono per registrare la voce.");
    return text;
}
