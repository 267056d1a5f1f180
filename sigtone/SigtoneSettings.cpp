/*
 * Loads and saves the settings under one key of the current user's hive. Loading starts from the
 * defaults of SigtoneSettings and replaces a field only when its value is present and, for
 * integers and choices, within range, so a bad entry affects no other field. Numbers with decimals
 * are kept as text, written by gText() and read by numberFromText().
 */
#include "sigtone/SigtoneSettings.h"

#include "CKVRegistry.h"
#include "resources/sigtone/SigtoneLists.h"
#include "resources/sigtone/SigtoneTexts.h"
#include "sigtone/NumberText.h"

#include <cmath>
#include <cstdint>

namespace sigtone {

namespace {

namespace text = sigtone_text;

// Stores the value name holds into field when it is an integer in first ... last.
void readIndex(CKVRegistry &key, const char *name, int first, int last, int &field)
{
    std::uint32_t stored = 0;
    if (!key.GetDWORDValue(&stored, name))
        return;
    // Undoes the cast in writeInteger(): -1 is stored as 0xffffffff and becomes -1 again, which a
    // range starting at 0 then refuses.
    const auto value = static_cast<std::int32_t>(stored);
    if (value >= first && value <= last)
        field = value;
}

// Needs an Enum whose values run from 0 to last without gaps. The index starts as the field's
// present value, so a missing or refused entry leaves the field unchanged.
template <typename Enum>
void readChoice(CKVRegistry &key, const char *name, Enum last, Enum &field)
{
    int index = static_cast<int>(field);
    readIndex(key, name, 0, static_cast<int>(last), index);
    field = static_cast<Enum>(index);
}

void readNumber(CKVRegistry &key, const char *name, double &field)
{
    QString stored;
    // The sign is dropped as in the form; text that is no number gives 0, not the default.
    if (key.GetStringValue(stored, name))
        field = std::fabs(numberFromText(stored.toStdString()));
}

void writeInteger(CKVRegistry &key, const char *name, int value)
{
    key.SetDWORDValue(static_cast<std::uint32_t>(value), name);
}

template <typename Enum>
void writeChoice(CKVRegistry &key, const char *name, Enum value)
{
    writeInteger(key, name, static_cast<int>(value));
}

void writeNumber(CKVRegistry &key, const char *name, double value)
{
    key.SetStringValue(QString::fromStdString(gText(value)), name);
}

} // namespace

// Sr must be an index of kSampleRates; readIndex() refuses stored values outside it.
int SigtoneSettings::sampleRate() const
{
    return sigtone_list::kSampleRates[static_cast<std::size_t>(Sr)];
}

int SigtoneSettings::blockBytes() const
{
    return sigtone_list::kShortestBlock << BlockLength;
}

SigtoneSettings loadSigtoneSettings()
{
    SigtoneSettings settings;
    CKVRegistry key;
    if (!key.OpenCreate(orux::settings::Hive::CurrentUser, text::kSettingsKey))
        return settings;
    constexpr int kLargestInt = 0x7fffffff;
    readIndex(key, text::kValueDeviceId, 0, kLargestInt, settings.DeviceID);
    readIndex(key, text::kValueBlockLength, 0, sigtone_list::kBlockLengths - 1, settings.BlockLength);
    readChoice(key, text::kValueMode, ChannelMode::Right, settings.Mode);
    readChoice(key, text::kValueSignal, ToneSignal::Pulse, settings.Signal);
    readIndex(key, text::kValueSr, 0, static_cast<int>(sigtone_list::kSampleRates.size()) - 1, settings.Sr);
    readIndex(key, text::kValueNch, 1, 2, settings.Nch);
    // -kLargestInt - 1 is the smallest 32-bit integer, so this range accepts every stored Bps.
    readIndex(key, text::kValueBps, -kLargestInt - 1, kLargestInt, settings.Bps);
    readChoice(key, text::kValueRms, LevelReference::Rms, settings.Rms);
    readNumber(key, text::kValueFreq, settings.Freq);
    readNumber(key, text::kValueDb, settings.dB);
    return settings;
}

// When the key cannot be opened, nothing is written and the caller is not told.
void saveSigtoneSettings(const SigtoneSettings &settings)
{
    CKVRegistry key;
    if (!key.OpenCreate(orux::settings::Hive::CurrentUser, text::kSettingsKey))
        return;
    writeInteger(key, text::kValueDeviceId, settings.DeviceID);
    writeInteger(key, text::kValueBlockLength, settings.BlockLength);
    writeChoice(key, text::kValueMode, settings.Mode);
    writeChoice(key, text::kValueSignal, settings.Signal);
    writeInteger(key, text::kValueSr, settings.Sr);
    writeInteger(key, text::kValueNch, settings.Nch);
    writeInteger(key, text::kValueBps, settings.Bps);
    writeChoice(key, text::kValueRms, settings.Rms);
    writeNumber(key, text::kValueFreq, settings.Freq);
    writeNumber(key, text::kValueDb, settings.dB);
}

} // namespace sigtone
