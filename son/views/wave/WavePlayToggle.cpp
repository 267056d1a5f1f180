/*
 * Keeps the toggle as a dynamic property of the given object; while unset it reads as an invalid
 * QVariant, which toInt turns into 0.
 */
#include "WavePlayToggle.h"

#include <QObject>
#include <QVariant>

namespace {

constexpr const char *kProperty = "oruxWavePlayToggle";

} // namespace

int wavePlayToggle(const QObject &program) { return program.property(kProperty).toInt(); }

void setWavePlayToggle(QObject &program, int toggle) { program.setProperty(kProperty, toggle); }
