// The limits the parameter sheet keeps for the settings of one analysis,
// applied to what the profile holds: a hand-edited or damaged profile may
// hold numbers the sheet never stores (Lfft 0, a negative window), which
// would give an analysis without a picture. Pure functions, any thread.
#pragma once

#include "resources/son/ParamProfile.h"

#include <string>
#include <vector>

// Replaces each value of stored (as the profile holds them) that lies
// outside the sheet's limits by its default: Lfft a power of two the sheet
// offers; Lwdw, Shift and Range above 0; IWin one of the sheet's windows;
// Fmin at least 0 and Fmax above Fmin, read as signed numbers (a negative
// number written into the file would otherwise read as billions of Hz).
// Floor is free. Returns "<name>=<value as found>" for each value replaced,
// in the profile's order.
std::vector<std::string> sfKeepWithinSheetLimits(son_param::SpecDefaults &stored,
                                                 const son_param::SpecDefaults &defaults);
