// Saving a recording store as a WAV file the user chooses: the save dialog
// in the remembered folder, the file, and a message when it fails. UI thread.
#pragma once

#include "osc/RecordStore.h"

class QWidget;

namespace osc {

enum class SaveOutcome { Saved, NothingToSave, Cancelled, Failed };

// Saved when the whole store was written; the store itself is left as it is.
SaveOutcome saveTake(QWidget *parent, const RecordStore &store);

// Offers each take that earlier runs left in folder (save as WAV, or delete
// on No); a take not settled (question dismissed, dialog cancelled, save
// failed) stays for the next start.
void offerLeftoverTakes(QWidget *parent, const std::string &folder);

} // namespace osc
