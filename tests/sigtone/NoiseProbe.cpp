// Prints the first noise samples a fresh program makes, one per line, for
// the test that compares two runs.
#include "sigtone/CToneSynth.h"

#include <cstdio>
#include <vector>

int main()
{
    std::vector<std::int16_t> samples(4096);
    sigtone::CToneSynth().noise(samples.data(), samples.size(), sigtone::ChannelMode::Mono, 3.0,
                                sigtone::LevelReference::Rms);
    for (const std::int16_t s : samples)
        std::printf("%d\n", s);
    return 0;
}
