#include "osc/OscMixer.h"

#include <QProcess>
#include <QStandardPaths>

namespace osc {

namespace {
// PulseAudio's and PipeWire's volume controls, in order of preference.
constexpr const char *kMixerPrograms[] = {"pavucontrol", "pwvucontrol"};
} // namespace

QString mixerProgram()
{
    for (const char *name : kMixerPrograms) {
        QString path = QStandardPaths::findExecutable(QString::fromUtf8(name));
        if (!path.isEmpty())
            return path;
    }
    return {};
}

void startMixer()
{
    const QString program = mixerProgram();
    if (!program.isEmpty())
        QProcess::startDetached(program, {});
}

} // namespace osc
