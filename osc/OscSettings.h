// The monitor's settings in the per-user store: the fifteen values of
// COscParams and the save dialog's folder.
#pragma once

#include "osc/COscParams.h"

#include <QString>

namespace osc {

// Replaces every field whose value the store holds; the rest keep theirs.
void loadOscParams(COscParams &params);
// Writes all fifteen values; nothing when the key cannot be opened.
void saveOscParams(const COscParams &params);

// The save dialog's folder; false when the key cannot be opened (dir then
// holds the default).
bool loadInitialDir(QString &dir);
void saveInitialDir(const QString &dir);

} // namespace osc
