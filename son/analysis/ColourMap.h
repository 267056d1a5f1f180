// The colours a sonagram's grey indices are shown in: the plain grey scale
// (white silence, black the loudest; the default) or a perceptual map
// (dark silence, bright the loudest). No Qt; any thread.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

enum class ColourMap { Grey, Viridis, Magma, Inferno, Cividis, GreyInverted };

struct ColourRgb {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    friend bool operator==(const ColourRgb &, const ColourRgb &) = default;
};

// Every map, in the order the menus offer them.
inline constexpr std::array<ColourMap, 6> kColourMaps = {ColourMap::Grey,    ColourMap::Viridis,
                                                         ColourMap::Magma,   ColourMap::Inferno,
                                                         ColourMap::Cividis, ColourMap::GreyInverted};

// Entry k is the colour of grey index k (0 at or below the floor, 255 the
// loudest); 256 entries.
std::span<const ColourRgb, 256> colourMapTable(ColourMap map);

// The map's name on command lines and in the profile ("grey", "viridis",
// "magma", "inferno", "cividis", "grey-inverted").
std::string_view colourMapName(ColourMap map);

// The map of name (exactly as colourMapName gives it); nothing otherwise.
std::optional<ColourMap> colourMapNamed(std::string_view name);
