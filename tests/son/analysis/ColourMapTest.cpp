// The sonagram's colour maps: grey as the view has always shown it, the
// perceptual maps at their published ends and middle, and their names.
#include "ColourMap.h"

#include <gtest/gtest.h>

namespace {

struct KnownColours {
    ColourMap map;
    const char *name;
    ColourRgb first;  // index 0: silence
    ColourRgb middle; // index 128
    ColourRgb last;   // index 255: the loudest
};

const KnownColours kKnown[] = {
    {ColourMap::Grey, "grey", {255, 255, 255}, {127, 127, 127}, {0, 0, 0}},
    {ColourMap::Viridis, "viridis", {68, 1, 84}, {33, 145, 140}, {253, 231, 37}},
    {ColourMap::Magma, "magma", {0, 0, 4}, {183, 55, 121}, {252, 253, 191}},
    {ColourMap::Inferno, "inferno", {0, 0, 4}, {188, 55, 84}, {252, 255, 164}},
    {ColourMap::Cividis, "cividis", {0, 34, 78}, {125, 124, 120}, {254, 232, 56}},
    {ColourMap::GreyInverted, "grey-inverted", {0, 0, 0}, {128, 128, 128}, {255, 255, 255}},
};

TEST(ColourMap, EndsAndMiddleOfEveryMap)
{
    for (const KnownColours &known : kKnown) {
        SCOPED_TRACE(known.name);
        const auto table = colourMapTable(known.map);
        EXPECT_EQ(table[0], known.first);
        EXPECT_EQ(table[128], known.middle);
        EXPECT_EQ(table[255], known.last);
        EXPECT_EQ(colourMapName(known.map), known.name);
        EXPECT_EQ(colourMapNamed(known.name), known.map);
    }
    EXPECT_FALSE(colourMapNamed("Viridis")) << "names are exact";
}

// Grey is the picture the sonagram always had: 255 - index at every index.
TEST(ColourMap, GreyIsTheIndexInverted)
{
    const auto grey = colourMapTable(ColourMap::Grey);
    for (int k = 0; k < 256; ++k) {
        const auto level = static_cast<std::uint8_t>(255 - k);
        ASSERT_EQ(grey[static_cast<std::size_t>(k)], (ColourRgb{level, level, level})) << "index " << k;
    }
}

} // namespace
