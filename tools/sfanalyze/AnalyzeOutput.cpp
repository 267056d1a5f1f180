#include "AnalyzeOutput.h"

#include <cstdio>
#include <fstream>

void printSonagramTable(std::FILE *out, const SfSonagram &son, const SfAnalysisRegion &region)
{
    std::fprintf(out, "column\tframe\trms_db\n");
    for (int i = 0; i < son.width; ++i)
        std::fprintf(out, "%d\t%lld\t%.9g\n", i, static_cast<long long>(sfSonagramColumnFrame(i, son.width, region)),
                     static_cast<double>(son.rms[i]));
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
    const bool smoothed = spectrum.smoothed != nullptr;
    std::fprintf(out, smoothed ? "bin\tfrequency_hz\tlevel\tsmoothed\n" : "bin\tfrequency_hz\tlevel\n");
    for (int k = 0; k < spectrum.bins; ++k) {
        const double hz = static_cast<double>(k) * sr / spectrum.params.Lfft;
        std::fprintf(out, "%d\t%.9g\t%.9g", k, hz, static_cast<double>(spectrum.spectrum[k]));
        if (smoothed)
            std::fprintf(out, "\t%.9g", static_cast<double>(spectrum.smoothed[k]));
        std::fputc('\n', out);
    }
}
