#include "SheetExchange.h"

#include "CSfParam.h"
#include "ParamConversions.h"
#include "SfSpectrumDisplay.h"
#include "resources/son/SheetTexts.h"

#include <cmath>

namespace {

constexpr int kScaleBits = 3;        // bits 0-2 name the scale
constexpr int kAutoShift = 4;        // bit 4 is "Auto"
constexpr double kCentsPerOctave = 1200.0;

// The settings both a store record and a page hold, under the same names.
template <typename From, typename To>
void copySpectralSettings(const From &from, To &to)
{
    to.Lfft = from.Lfft;
    to.Lwdw = from.Lwdw;
    to.Shift = from.Shift;
    to.IWin = from.IWin;
    to.Floor = from.Floor;
    to.Range = from.Range;
    to.Fmin = from.Fmin;
    to.Fmax = from.Fmax;
}

} // namespace

std::int32_t axisRadioIndex(std::uint32_t flags)
{
    for (int bit = 0; bit < kScaleBits; ++bit)
        if (flags & (1u << bit))
            return bit;
    return -1;
}

std::uint32_t axisFlags(std::int32_t radioIndex, std::int32_t autoCheck)
{
    // A word without a selected scale keeps no scale bit (shifting by -1
    // would be undefined).
    const std::uint32_t scale = radioIndex >= 0 && radioIndex < kScaleBits ? 1u << radioIndex : 0u;
    return scale | (autoCheck ? 1u << kAutoShift : 0u);
}

std::string dataLogFileName(const std::string &path)
{
    const std::size_t slash = path.rfind('/');
    const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    // No name, no extension to give: the path stays as it is.
    if (nameStart == path.size() || path.find('.', nameStart) != std::string::npos)
        return path;
    return path + son_sheet_text::kDataLogExtension;
}

SfSheetValues sheetValuesOf(const CSfParam &store)
{
    SfSheetValues values;
    copySpectralSettings(store.sonagramRecord(), values.son);
    copySpectralSettings(store.spectrumRecord(), values.fft);
    const SfSpectrumDisplay &display = store.spectrumDisplay();
    values.fft.levelScale = axisRadioIndex(display.YScale);
    values.fft.levelAuto = (display.YScale & kSfAxisAuto) ? 1 : 0;
    values.fft.frequencyScale = axisRadioIndex(display.XScale);
    values.fft.frequencyAuto = (display.XScale & kSfAxisAuto) ? 1 : 0;
    values.fft.Method = display.Method;
    values.fft.CepFreq = store.spectrumRecord().CepFreq;

    const SfGeneralSettings &general = store.generalSettings();
    values.general.referenceFrequency = general.Btf;
    values.general.cents = 0.0;
    values.general.notation = general.Btn;
    values.general.dataLogPath = general.DataLogFile;
    values.general.chooserDir = general.DataLogInitDir;
    values.general.chooserFilterIndex = general.DataLogFilterNdx;
    return values;
}

void acceptSheetValues(const SfSheetValues &values, CSfParam &store, const DataLogReopen &reopenDataLog)
{
    copySpectralSettings(values.son, store.sonagramRecord());
    store.saveSon();

    copySpectralSettings(values.fft, store.spectrumRecord());
    SfSpectrumDisplay &display = store.spectrumDisplay();
    display.YScale = axisFlags(values.fft.levelScale, values.fft.levelAuto);
    display.XScale = axisFlags(values.fft.frequencyScale, values.fft.frequencyAuto);
    display.Method = values.fft.Method;
    store.spectrumRecord().CepFreq = values.fft.CepFreq;
    store.saveFft();

    store.saveRms();

    // The store keeps the frequency as the profile holds it, so the sheet
    // shows next time what a restart would load.
    SfGeneralSettings &general = store.generalSettings();
    const double corrected =
        values.general.referenceFrequency * std::exp2(values.general.cents / kCentsPerOctave);
    general.Btf = sfLeadingNumber(sfRealText(corrected));
    general.Btn = values.general.notation;
    // An emptied field keeps the log where it is.
    if (!values.general.dataLogPath.empty())
        general.DataLogFile = dataLogFileName(values.general.dataLogPath);
    general.DataLogInitDir = values.general.chooserDir;
    general.DataLogFilterNdx = values.general.chooserFilterIndex;
    if (reopenDataLog)
        reopenDataLog(general.DataLogFile);
    store.saveGeneral();
}
