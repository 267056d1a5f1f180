// The monitor's toolbar icons and program icon, drawn rather than loaded so
// that the library carries no image files.
#pragma once

#include <QIcon>

namespace osc {

enum class OscIcon { Print, Rewind, Start, Stop, Record, Mixer, About, Program };

QIcon oscIcon(OscIcon which);

} // namespace osc
