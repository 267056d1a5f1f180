// The checks the parameter dialog makes on the monitor's settings. No Qt.
#pragma once

#include "osc/COscParams.h"

#include <string>
#include <vector>

namespace osc {

// The corrections made when the dialog is confirmed. deviceChannels: the
// most channels of the chosen input device, or -1 when unknown.
void correctParams(COscParams &params, int deviceChannels);

// The "FMax" field's value for typed at rate sr: typed, or half the rate
// when typed is not above 0 or above half the rate.
double checkedFmax(double typed, int sr);

// Settings read from the store: every value the dialog could not have made
// goes back to its default, then the dialog's corrections apply (device
// unknown). Answers "Name=value" for each value that was put back.
std::vector<std::string> resetOutOfRange(COscParams &params);

} // namespace osc
