// The save dialog of a recording, routed through one function so that tests
// can install a handler that answers at once. UI thread only.
#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace osc {

// Gets the folder the dialog opens in; returns the chosen path, empty when cancelled.
using WavChooser = std::function<QString(const QString &folder)>;

// Asks for a WAV file to write (an existing one only after confirmation).
QString chooseWavFile(QWidget *parent, const QString &folder);

// Replaces the real dialog; an empty handler restores it. Returns the previous one.
WavChooser setWavChooser(WavChooser chooser);

} // namespace osc
