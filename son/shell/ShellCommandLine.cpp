/*
 * Sorts the program's arguments into files and options in one pass from left to right. A fault
 * clears valid but does not stop the pass, so later arguments are still read.
 */
#include "ShellCommandLine.h"

#include "resources/son/ShellTexts.h"

#include <array>

std::span<const CliOption> shellOptions()
{
    // Static, because the returned span only points at the array.
    static constexpr std::array<CliOption, 4> kOptions{{
        {son_shell_text::kScreenshotOption, true},
        {son_shell_text::kWaveformOption, false},
        {son_shell_text::kSonagramOption, false},
        {son_shell_text::kSpectrumOption, false},
    }};
    return kOptions;
}

ShellCommandLine parseShellCommandLine(const QStringList &arguments)
{
    ShellCommandLine line;
    const QString screenshotWithValue = QLatin1String(son_shell_text::kScreenshotOption) + u'=';
    bool options = true;
    for (qsizetype k = 0; k < arguments.size(); ++k) {
        const QString &argument = arguments[k];
        if (options && argument == QLatin1String("--")) {
            options = false;
        } else if (options && argument == QLatin1String(son_shell_text::kScreenshotOption)) {
            // The next argument is the path even if it starts with "-". When the option comes
            // last, k reaches size() and the test stops before reading past the end.
            if (++k == arguments.size() || arguments[k].isEmpty())
                line.valid = false;
            else
                line.screenshot = arguments[k];
        } else if (options && argument.startsWith(screenshotWithValue)) {
            line.screenshot = argument.mid(screenshotWithValue.size());
            // The old value is kept in the test so that a good path cannot undo an earlier fault.
            line.valid = line.valid && !line.screenshot.isEmpty();
        } else if (options && argument == QLatin1String(son_shell_text::kSpectrumOption)) {
            line.spectrum = true;
        } else if (options && argument == QLatin1String(son_shell_text::kWaveformOption)) {
            line.waveform = true;
        } else if (options && argument == QLatin1String(son_shell_text::kSonagramOption)) {
            line.sonagram = true;
        } else if (options && argument.startsWith(u'-')) {
            // Refuses a lone "-" too; after "--", a name such as "-a.wav" is a file.
            line.valid = false;
        } else {
            line.files.append(argument);
        }
    }
    return line;
}
