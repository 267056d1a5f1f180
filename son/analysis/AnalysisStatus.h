// How a sonagram or spectrum computation ended.
#pragma once

enum class SfAnalysisStatus {
    Done,
    Cancelled,   // SfAnalysisProgress::requestCancel was honoured; results are incomplete
    ExceedsFile, // the first frame would run past the end of the file (spectra)
    Unreadable,  // channel out of range or a sample width the readers refuse
    NoMemory,    // a buffer could not be allocated; results are empty
};
