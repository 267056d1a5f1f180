/*
 * Moves the program's settings between memory and four profile sections. The constructor loads
 * every section; afterwards each load or save handles one section by itself. The sonagram and
 * spectrum records share loadRecord and saveRecord, and loadRecord collects the values it had to
 * replace until takeReplacedValues fetches them. Saves go through a SectionWriter, which carries
 * on after a failed entry and reports the failure at the end.
 */
#include "CSfParam.h"

#include "ParamConversions.h"
#include "ParamLimits.h"
#include "Profile.h"
#include "resources/son/ParamProfile.h"

#include <algorithm>
#include <string_view>
#include <utility>

using namespace son_param;
using orux::settings::profileInt;
using orux::settings::profileString;

namespace {

// Writes the values of one section in turn and remembers whether all landed.
class SectionWriter {
public:
    explicit SectionWriter(std::string_view section) : m_section(section) {}

    void integer(std::string_view entry, std::int32_t value)
    {
        // The write stands before && m_ok so that it runs even after an earlier failure; the other
        // way round, short-circuiting would skip the remaining entries.
        m_ok = orux::settings::writeProfileInt(m_section, entry, value) && m_ok;
    }
    void text(std::string_view entry, std::string_view value)
    {
        m_ok = orux::settings::writeProfileString(m_section, entry, value) && m_ok;
    }
    bool ok() const { return m_ok; }

private:
    // A view, not a copy: the section name must outlive the writer.
    std::string_view m_section;
    bool m_ok = true;
};

// Values outside the sheet's limits take their defaults and are added to
// replaced as "<section>\\<name>=<value>".
void loadRecord(std::string_view section, const SpecDefaults &defaults, SfSpecParams &record,
                std::vector<std::string> &replaced)
{
    // Values are matched to the members of SpecDefaults by position, so this order must follow
    // that type's.
    SpecDefaults stored{profileInt(section, kLfft, defaults.Lfft),   profileInt(section, kLwdw, defaults.Lwdw),
                        profileInt(section, kIWin, defaults.IWin),   profileInt(section, kShift, defaults.Shift),
                        profileInt(section, kFloor, defaults.Floor), profileInt(section, kRange, defaults.Range),
                        profileInt(section, kFmin, defaults.Fmin),   profileInt(section, kFmax, defaults.Fmax)};
    // Corrects stored in place, so it has to come before the copies into record.
    for (const std::string &value : sfKeepWithinSheetLimits(stored, defaults))
        replaced.push_back(std::string(section) + '\\' + value);
    record.Lfft = stored.Lfft;
    // Both lengths can be within their limits and still not fit together: Lwdw 1024 with Lfft 512
    // becomes 512. This lowering is not added to replaced.
    record.Lwdw = std::min(stored.Lwdw, stored.Lfft);
    record.IWin = stored.IWin;
    record.Shift = stored.Shift;
    record.Floor = stored.Floor;
    record.Range = stored.Range;
    record.Fmin = sfStoredHertz(stored.Fmin);
    record.Fmax = sfStoredHertz(stored.Fmax);
}

// Takes the caller's writer by reference, so failures here and in the caller's further entries end
// up in one result. The entries mirror those loadRecord reads.
void saveRecord(SectionWriter &writer, const SfSpecParams &record)
{
    writer.integer(kLfft, record.Lfft);
    writer.integer(kLwdw, record.Lwdw);
    writer.integer(kIWin, record.IWin);
    writer.integer(kShift, record.Shift);
    writer.integer(kFloor, record.Floor);
    writer.integer(kRange, record.Range);
    writer.integer(kFmin, sfHertzToStored(record.Fmin));
    writer.integer(kFmax, sfHertzToStored(record.Fmax));
}

double profileReal(std::string_view section, std::string_view entry, std::string_view defaultText)
{
    // The default is passed as text too, so stored and default values go through the same number
    // parsing.
    return sfLeadingNumber(profileString(section, entry, defaultText));
}

} // namespace

CSfParam::CSfParam()
{
    // Son comes before Fft, so replaced sonagram values are listed ahead of the spectrum's.
    loadSon();
    loadFft();
    loadRms();
    loadGeneral();
}

void CSfParam::loadSon()
{
    loadRecord(kSectionSon, kSonDefaults, m_sonagram, m_replaced);
}

bool CSfParam::saveSon() const
{
    SectionWriter writer(kSectionSon);
    saveRecord(writer, m_sonagram);
    return writer.ok();
}

void CSfParam::loadFft()
{
    loadRecord(kSectionFft, kFftDefaults, m_spectrum, m_replaced);
    // The scales are unsigned flag words kept as signed profile integers; the casts here and in
    // saveFft preserve the bits. These display entries bypass the limit check of loadRecord.
    m_display.XScale = static_cast<std::uint32_t>(profileInt(kSectionFft, kXScale, kXScaleDefault));
    m_display.YScale = static_cast<std::uint32_t>(profileInt(kSectionFft, kYScale, kYScaleDefault));
    m_display.Method = profileInt(kSectionFft, kMethod, kMethodDefault);
    m_spectrum.CepFreq = profileInt(kSectionFft, kCepFreq, kCepFreqDefault);
}

bool CSfParam::saveFft() const
{
    SectionWriter writer(kSectionFft);
    saveRecord(writer, m_spectrum);
    writer.integer(kXScale, static_cast<std::int32_t>(m_display.XScale));
    writer.integer(kYScale, static_cast<std::int32_t>(m_display.YScale));
    writer.integer(kMethod, m_display.Method);
    // The entry is an integer, so a fractional part of CepFreq does not survive a save and reload.
    writer.integer(kCepFreq, sfTruncateToInt32(m_spectrum.CepFreq));
    return writer.ok();
}

std::vector<std::string> CSfParam::takeReplacedValues()
{
    // Empties the list as it returns it, so a second call without a load in between yields
    // nothing. Values replaced by a later load are collected afresh.
    return std::exchange(m_replaced, {});
}

void CSfParam::loadRms()
{
    m_rms.minimum = profileReal(kSectionRms, kRmsMin, kRmsMinDefault);
    m_rms.maximum = profileReal(kSectionRms, kRmsMax, kRmsMaxDefault);
    m_rms.automatic = profileInt(kSectionRms, kRmsAuto, kRmsAutoDefault);
    m_rms.scale = profileInt(kSectionRms, kRmsScale, kRmsScaleDefault);
}

bool CSfParam::saveRms() const
{
    SectionWriter writer(kSectionRms);
    // The axis ends are written as text to keep their fractions, which an integer entry would
    // lose; loadRms parses them back with profileReal.
    writer.text(kRmsMin, sfRealText(m_rms.minimum));
    writer.text(kRmsMax, sfRealText(m_rms.maximum));
    writer.integer(kRmsAuto, m_rms.automatic);
    writer.integer(kRmsScale, m_rms.scale);
    return writer.ok();
}

void CSfParam::loadGeneral()
{
    // Values here are taken as found, without the limit check or the replacement list of the two
    // records.
    m_general.Btf = profileReal(kSectionGeneral, kBtf, kBtfDefault);
    m_general.Btn = profileInt(kSectionGeneral, kBtn, kBtnDefault);
    m_general.DataLogFile = profileString(kSectionGeneral, kDataLogFile, kDataLogFileDefault);
    m_general.DataLogInitDir = profileString(kSectionGeneral, kDataLogInitDir, kDataLogInitDirDefault);
    m_general.DataLogFilterNdx = profileInt(kSectionGeneral, kDataLogFilterNdx, kDataLogFilterNdxDefault);
}

bool CSfParam::saveGeneral() const
{
    SectionWriter writer(kSectionGeneral);
    writer.text(kBtf, sfRealText(m_general.Btf));
    writer.integer(kBtn, m_general.Btn);
    writer.text(kDataLogFile, m_general.DataLogFile);
    writer.text(kDataLogInitDir, m_general.DataLogInitDir);
    writer.integer(kDataLogFilterNdx, m_general.DataLogFilterNdx);
    return writer.ok();
}
