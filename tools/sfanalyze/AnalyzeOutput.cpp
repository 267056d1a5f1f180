#include "AnalyzeOutput.h"

#include "ValueFile.h"

#include <cstdio>
#include <fstream>

void printSonagramTable(std::FILE *out, const SfSonagram &son, const SfAnalysisRegion &region)
{
    std::fputs(delimitedText({{sonagramRmsValues(son.rms.get(), son.width, region)}}, kTabDelimiter).c_str(), out);
}

bool writeSonagramLevels(const std::string &path, const SfSonagram &son, const ValueOrigin &origin,
                         std::string &error)
{
    ValueBlock block = sonagramLevelValues(son.levels.get(), son.width, son.height, son.params.Lfft, origin.region,
                                           origin.sr);
    prependOrigin(block, origin, &son.params);
    return writeValueFile(path, delimitedText({{std::move(block)}}, valueDelimiterFor(path)), error);
}

bool writeSonagramPgm(const std::string &path, const SfSonagram &son)
{
    const std::string part = path + ".part";
    {
        std::ofstream file(part, std::ios::binary | std::ios::trunc);
        file << "P5\n" << son.width << ' ' << son.height << "\n255\n";
        const size_t cells = static_cast<size_t>(son.width) * static_cast<size_t>(son.height);
        for (size_t k = 0; k < cells; ++k)
            file.put(static_cast<char>(255 - son.indices[k]));
        file.close();
        if (!file) {
            std::remove(part.c_str());
            return false;
        }
    }
    if (std::rename(part.c_str(), path.c_str()) != 0) {
        std::remove(part.c_str());
        return false;
    }
    return true;
}

void printSpectrumTable(std::FILE *out, const SfSpectrumResult &spectrum, int sr)
{
    const ValueBlock table = spectrumValues(spectrum.spectrum.get(), spectrum.smoothed.get(), spectrum.bins,
                                            spectrum.params.Lfft, sr);
    std::fputs(delimitedText({{table}}, kTabDelimiter).c_str(), out);
}
