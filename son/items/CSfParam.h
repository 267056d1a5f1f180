// The analysis program's settings store: the settings that new sonagram and
// spectrum items copy, the spectrum display, the RMS axis and the general
// settings (reference pitch, notation, data log). Loaded from the profile
// sections "Son", "Fft", "Rms" and "General" when made; each save writes one
// section value by value, in the profile's table order, without a
// transaction. Made once by the application object; UI thread only.
#pragma once

#include "SfGeneralSettings.h"
#include "SfRmsSettings.h"
#include "SfSpecParams.h"
#include "SfSpectrumDisplay.h"

#include <string>
#include <vector>

class CSfParam {
public:
    // Zero-fills both records, then loads "Son", "Fft", "Rms" and "General"
    // in that order. Missing or unreadable values take their defaults.
    CSfParam();
    CSfParam(const CSfParam &) = delete;
    CSfParam &operator=(const CSfParam &) = delete;

    // Load reads one section into the store; in the two record sections a
    // value outside the parameter sheet's limits takes its default
    // (ParamLimits.h), then Lwdw is lowered to Lfft when larger. Save writes the section and is
    // false when some value could not be written (the rest are still written).
    void loadSon();
    bool saveSon() const;
    void loadFft(); // the spectrum record and the spectrum display
    bool saveFft() const;
    void loadRms();
    bool saveRms() const;
    void loadGeneral();
    bool saveGeneral() const;

    // The settings new sonagram items copy.
    SfSpecParams &sonagramRecord() { return m_sonagram; }
    const SfSpecParams &sonagramRecord() const { return m_sonagram; }
    // The settings new spectrum items copy, with the display they copy too.
    SfSpecParams &spectrumRecord() { return m_spectrum; }
    const SfSpecParams &spectrumRecord() const { return m_spectrum; }
    SfSpectrumDisplay &spectrumDisplay() { return m_display; }
    const SfSpectrumDisplay &spectrumDisplay() const { return m_display; }

    // The values loads have replaced since the last call, as
    // "<section>\\<name>=<value found>", so the user can be told once.
    std::vector<std::string> takeReplacedValues();

    SfRmsSettings &rmsSettings() { return m_rms; }
    const SfRmsSettings &rmsSettings() const { return m_rms; }
    SfGeneralSettings &generalSettings() { return m_general; }
    const SfGeneralSettings &generalSettings() const { return m_general; }

private:
    SfSpecParams m_sonagram;
    SfSpecParams m_spectrum;
    SfSpectrumDisplay m_display;
    SfRmsSettings m_rms;
    SfGeneralSettings m_general;
    std::vector<std::string> m_replaced;
};
