/*
 * Keeps the monitor's parameters and its initial directory in the settings key. One table ties
 * each stored name to a member of COscParams, and loading and saving both walk it, so they cannot
 * disagree on names or types. Each call opens the key for itself, and if that fails, parameters
 * stay as they were and nothing is saved.
 */
#include "osc/OscSettings.h"

#include "CKVRegistry.h"
#include "resources/osc/OscRecordTexts.h"

#include <cstdint>

namespace osc {

namespace {

using orux::settings::Hive;

// The stored 32-bit values in their order; reals are stored truncated.
struct Field {
    // One of the three member pointers is set in each row. Loading and saving test integer, then
    // single, and otherwise use real without a test, so a row with all three null would be
    // dereferenced.
    const char *name;
    std::int32_t COscParams::*integer;
    float COscParams::*single;
    double COscParams::*real;
};

// A new setting needs only a row here to be both loaded and saved. Changing a name cuts the
// setting off from values already stored under the old one.
constexpr Field kFields[] = {
    {"DeviceID", &COscParams::DeviceID, nullptr, nullptr}, {"Pictures", &COscParams::Pictures, nullptr, nullptr},
    {"Sr", &COscParams::Sr, nullptr, nullptr},             {"Nch", &COscParams::Nch, nullptr, nullptr},
    {"Bps", &COscParams::Bps, nullptr, nullptr},           {"Lfft", &COscParams::Lfft, nullptr, nullptr},
    {"Iwin", &COscParams::Iwin, nullptr, nullptr},         {"Fl", &COscParams::Fl, nullptr, nullptr},
    {"Ra", &COscParams::Ra, nullptr, nullptr},             {"Fmin", nullptr, &COscParams::Fmin, nullptr},
    {"Fmax", nullptr, &COscParams::Fmax, nullptr},         {"Pmax", &COscParams::Pmax, nullptr, nullptr},
    {"Rmin", nullptr, nullptr, &COscParams::Rmin},         {"FftXScale", &COscParams::FftXScale, nullptr, nullptr},
    {"FftPeakHold", &COscParams::FftPeakHold, nullptr, nullptr},
};

// The 32-bit pattern of x truncated; values read back from the store as
// unsigned numbers go back unchanged, anything beyond 32 bits is clamped.
std::uint32_t truncated(double x)
{
    constexpr double kLowest = -2147483648.0;
    constexpr double kHighest = 4294967295.0;
    if (!(x >= kLowest))
        x = x > 0 ? kHighest : kLowest; // NaN falls to the lowest value too
    if (x > kHighest)
        x = kHighest;
    // The step through 64 bits is needed because converting a negative double straight to an
    // unsigned type is undefined: -1.5 becomes -1 and then 4294967295.
    return static_cast<std::uint32_t>(static_cast<std::int64_t>(x));
}

bool openKey(CKVRegistry &key)
{
    return key.OpenCreate(Hive::CurrentUser, osc_text::kSettingsKey) == 1;
}

} // namespace

void loadOscParams(COscParams &params)
{
    CKVRegistry key;
    if (!openKey(key))
        return;
    for (const Field &f : kFields) {
        std::uint32_t stored = 0;
        // A missing value leaves the caller's in place, so params should hold its defaults before
        // the call.
        if (!key.GetDWORDValue(&stored, f.name))
            continue;
        // Integers regain their sign here: a DeviceID of -1 is stored as 4294967295 and read back
        // as -1.
        if (f.integer)
            params.*f.integer = static_cast<std::int32_t>(stored);
        else if (f.single)
            params.*f.single = static_cast<float>(stored);
        else
            params.*f.real = static_cast<double>(stored);
    }
}

void saveOscParams(const COscParams &params)
{
    CKVRegistry key;
    if (!openKey(key))
        return;
    for (const Field &f : kFields) {
        std::uint32_t value = 0;
        if (f.integer)
            value = static_cast<std::uint32_t>(params.*f.integer);
        else if (f.single)
            value = truncated(params.*f.single);
        else
            value = truncated(params.*f.real);
        key.SetDWORDValue(value, f.name);
    }
}

bool loadInitialDir(QString &dir)
{
    // Set first, so dir holds a usable default even when the key cannot be opened.
    dir = QString::fromUtf8(osc_text::kInitialDirDefault);
    CKVRegistry key;
    if (!openKey(key))
        return false;
    QString stored;
    if (key.GetStringValue(stored, osc_text::kInitialDirValue))
        dir = stored;
    // True means that the key opened, not that a directory was stored in it.
    return true;
}

void saveInitialDir(const QString &dir)
{
    CKVRegistry key;
    if (openKey(key))
        key.SetStringValue(dir, osc_text::kInitialDirValue);
}

} // namespace osc
