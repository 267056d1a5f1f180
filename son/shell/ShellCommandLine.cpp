#include "ShellCommandLine.h"

#include "resources/son/ShellTexts.h"

ShellCommandLine parseShellCommandLine(const QStringList &arguments)
{
    ShellCommandLine line;
    bool options = true;
    for (qsizetype k = 0; k < arguments.size(); ++k) {
        const QString &argument = arguments[k];
        if (options && argument == QLatin1String("--")) {
            options = false;
        } else if (options && argument == QLatin1String(son_shell_text::kScreenshotOption)) {
            if (++k == arguments.size() || arguments[k].isEmpty())
                line.valid = false;
            else
                line.screenshot = arguments[k];
        } else if (options && argument == QLatin1String(son_shell_text::kSpectrumOption)) {
            line.spectrum = true;
        } else if (options && argument == QLatin1String(son_shell_text::kWaveformOption)) {
            line.waveform = true;
        } else if (options && argument == QLatin1String(son_shell_text::kSonagramOption)) {
            line.sonagram = true;
        } else if (options && argument.startsWith(u'-')) {
            line.valid = false;
        } else {
            line.files.append(argument);
        }
    }
    return line;
}
