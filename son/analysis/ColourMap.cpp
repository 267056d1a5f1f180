/*
 * Maps each colour map to its 256-entry table and to its name, and names back to maps. The grey
 * tables are computed at compile time and the others come from ColourMapTables.h; the returned
 * spans view these tables without copying.
 */
#include "ColourMap.h"

#include "ColourMapTables.h"

namespace {

constexpr std::array<ColourRgb, 256> greyRamp(bool inverted)
{
    std::array<ColourRgb, 256> table{};
    for (int k = 0; k < 256; ++k) {
        // Plain grey runs from 255 (white) at index 0 to 0 (black) at index 255; inverted, the
        // level equals the index.
        const auto level = static_cast<std::uint8_t>(inverted ? k : 255 - k);
        table[static_cast<std::size_t>(k)] = {level, level, level};
    }
    return table;
}

constexpr std::array<ColourRgb, 256> kGrey = greyRamp(false);
constexpr std::array<ColourRgb, 256> kGreyInverted = greyRamp(true);

struct NamedMap {
    ColourMap map;
    std::string_view name;
};

// Both lookups search this one list, so a name and its map cannot disagree between directions. The
// first entry is also the fallback name.
constexpr NamedMap kNames[] = {
    {ColourMap::Grey, "grey"},       {ColourMap::Viridis, "viridis"}, {ColourMap::Magma, "magma"},
    {ColourMap::Inferno, "inferno"}, {ColourMap::Cividis, "cividis"}, {ColourMap::GreyInverted, "grey-inverted"},
};

} // namespace

std::span<const ColourRgb, 256> colourMapTable(ColourMap map)
{
    switch (map) {
    case ColourMap::Viridis: return kViridis;
    case ColourMap::Magma: return kMagma;
    case ColourMap::Inferno: return kInferno;
    case ColourMap::Cividis: return kCividis;
    case ColourMap::GreyInverted: return kGreyInverted;
    // Leaves the switch for the shared return, which also serves a value outside the enumeration.
    case ColourMap::Grey: break;
    }
    return kGrey;
}

std::string_view colourMapName(ColourMap map)
{
    for (const NamedMap &named : kNames)
        if (named.map == map)
            return named.name;
    return kNames[0].name;
}

std::optional<ColourMap> colourMapNamed(std::string_view name)
{
    // The match is case-sensitive: "Grey" finds nothing.
    for (const NamedMap &named : kNames)
        if (named.name == name)
            return named.map;
    return std::nullopt;
}
