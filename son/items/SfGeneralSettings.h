// Program-wide settings kept by the store: reference pitch, note notation
// and the data log. UI thread only.
#pragma once

#include <cstdint>
#include <string>

struct SfGeneralSettings {
    double Btf = 0.0;                  // frequency of the note A, Hz
    std::int32_t Btn = 0;              // note names: 0 "US", 1 "GR"
    std::string DataLogFile;           // path of the data-log text file
    std::string DataLogInitDir;        // start folder of the data-log chooser
    std::int32_t DataLogFilterNdx = 0; // chooser's last filter, 1-based
};
