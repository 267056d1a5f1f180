// The sonagram pane's picture from the computation's grey indices, and what
// is left when the picture cannot be allocated.
#include "SonagramImage.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>

namespace {

TEST(SonagramImage, GreyIsTheIndexInvertedRowByRow)
{
    const std::uint8_t indices[] = {0, 255, 7, 100, 1, 254};
    const QImage image = sonagramImage(indices, 3, 2, ColourMap::Grey);
    ASSERT_EQ(image.size(), QSize(3, 2));
    EXPECT_EQ(qGray(image.pixel(0, 0)), 255) << "index 0: white";
    EXPECT_EQ(qGray(image.pixel(1, 0)), 0) << "the loudest: black";
    EXPECT_EQ(qGray(image.pixel(2, 0)), 248);
    EXPECT_EQ(qGray(image.pixel(0, 1)), 155) << "row 1 starts at index 3";
    EXPECT_EQ(qGray(image.pixel(2, 1)), 1);
}

// Every pixel takes its index's colour from the chosen map, and a recoloured
// picture shows the new map's colours for the same indices.
TEST(SonagramImage, PixelsFollowTheMap)
{
    const std::uint8_t indices[] = {0, 128, 255, 37};
    QImage image = sonagramImage(indices, 2, 2, ColourMap::Magma);
    for (ColourMap map : {ColourMap::Magma, ColourMap::Cividis}) {
        recolourSonagram(image, map);
        const auto table = colourMapTable(map);
        for (int k = 0; k < 4; ++k) {
            const ColourRgb expected = table[indices[k]];
            EXPECT_EQ(image.pixel(k % 2, k / 2), qRgb(expected.r, expected.g, expected.b))
                << colourMapName(map) << " pixel " << k;
        }
    }
}

// A picture too large to allocate gives a null image, so the view draws
// nothing into its white plot; nothing is written through a null row.
TEST(SonagramImage, NoImageWhenItCannotBeAllocated)
{
    const std::uint8_t index = 0;
    const QImage image = sonagramImage(&index, INT_MAX / 4, 1, ColourMap::Viridis);
    EXPECT_TRUE(image.isNull());
}

} // namespace
