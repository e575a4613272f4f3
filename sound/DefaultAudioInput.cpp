// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/DefaultAudioInput.h"

#include <QMediaDevices>
#include <QProcess>
#include <QProcessEnvironment>

namespace {

// Each wait on pactl, for its answer and again after killing it, is bounded by this many
// milliseconds.
constexpr int kServerWaitMilliseconds = 1000;

// What the sound server names its default source; empty when it cannot be
// asked (no pactl, no server, no answer in time).
QByteArray serverDefaultSource()
{
    QProcess pactl;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Its labels are translated otherwise.
    environment.insert("LC_ALL", "C");
    pactl.setProcessEnvironment(environment);
    pactl.start("pactl", {"info"}, QIODevice::ReadOnly);
    // A pactl that overruns is killed and reaped before giving up, so no half-written answer is
    // read.
    if (!pactl.waitForFinished(kServerWaitMilliseconds)) {
        pactl.kill();
        pactl.waitForFinished(kServerWaitMilliseconds);
        return {};
    }
    // A crash or a nonzero exit, as when no server is running, gives no name rather than parsing
    // partial output.
    if (pactl.exitStatus() != QProcess::NormalExit || pactl.exitCode() != 0)
        return {};
    return defaultSourceIn(pactl.readAllStandardOutput());
}

} // namespace

QByteArray defaultSourceIn(const QByteArray& pactlInfo)
{
    static const QByteArray label = "Default Source:";
    // Only the first line starting with the label counts: "Default Source: mic0" gives "mic0", its
    // surrounding spaces trimmed.
    for (const QByteArray& line : pactlInfo.split('\n')) {
        if (line.startsWith(label))
            return line.mid(label.size()).trimmed();
    }
    return {};
}

QAudioDevice defaultAudioInput()
{
    const QList<QAudioDevice> inputs = QMediaDevices::audioInputs();
    if (inputs.isEmpty())
        return {};
    // A device Qt marks as default wins at once, so pactl only runs where the backend marks none.
    for (const QAudioDevice& input : inputs) {
        if (input.isDefault())
            return input;
    }
    const QByteArray serverDefault = serverDefaultSource();
    for (const QAudioDevice& input : inputs) {
        // An empty server answer matches no input, even one whose id is empty.
        if (!serverDefault.isEmpty() && input.id() == serverDefault)
            return input;
    }
    // Falls back to Qt's choice when the server names no listed input.
    return QMediaDevices::defaultAudioInput();
}
