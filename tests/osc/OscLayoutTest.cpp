/*
 * Checks how a window size and text sizes become panel rectangles. One test pins exact coordinates
 * for a single window; the other checks relations that must hold at five more sizes, with
 * sonagrams above spectra above waves, and the bars on either side of the XY panel.
 */
#include "osc/OscLayout.h"

#include <gtest/gtest.h>

namespace osc {
namespace {

constexpr OscTextSizes kText{22, 13, 26, 13};

TEST(OscLayout, PanelsOfA1280By800Window)
{
    // Rectangles list left, top, right, bottom. The outer panels of both channels mirror about one
    // axis: 34 + 1242 and 615 + 661 are both 1276.
    const OscPanels p = oscLayout(1280, 800, kText);
    EXPECT_EQ(p.waveL, (OscRect{34, 554, 615, 776}));
    EXPECT_EQ(p.waveR, (OscRect{661, 554, 1242, 776}));
    EXPECT_EQ(p.specL, (OscRect{34, 299, 615, 532}));
    EXPECT_EQ(p.specR, (OscRect{661, 299, 1242, 532}));
    EXPECT_EQ(p.xy, (OscRect{521, 22, 759, 261}));
    EXPECT_EQ(p.barL, (OscRect{465, 22, 493, 261}));
    EXPECT_EQ(p.barR, (OscRect{787, 22, 815, 261}));
    // Each lamp is 9 pixels square and covers an upper corner of the XY panel, here (521, 22).
    EXPECT_EQ(p.clipL, (OscRect{519, 18, 528, 27}));
    EXPECT_EQ(p.clipR, (OscRect{752, 18, 761, 27}));
    EXPECT_EQ(p.sonL, (OscRect{34, 22, 423, 261}));
    EXPECT_EQ(p.sonR, (OscRect{853, 22, 1242, 261}));
}

TEST(OscLayout, RowsStackAndChannelsMirrorAtUsualSizes)
{
    const int sizes[][2] = {{640, 480}, {800, 600}, {1024, 768}, {1920, 1080}, {2560, 1440}};
    for (const auto &size : sizes) {
        const OscPanels p = oscLayout(size[0], size[1], kText);
        SCOPED_TRACE(testing::Message() << size[0] << "x" << size[1]);
        EXPECT_LT(p.sonL.bottom, p.specL.top);
        EXPECT_LT(p.specL.bottom, p.waveL.top);
        EXPECT_LE(p.waveL.bottom, size[1]);
        EXPECT_LT(p.waveL.right, p.waveR.left);
        EXPECT_EQ(p.waveL.width(), p.waveR.width());
        EXPECT_EQ(p.sonL.width(), p.sonR.width());
        EXPECT_LE(p.sonR.right, size[0]);
        EXPECT_LT(p.sonL.right, p.barL.left);
        EXPECT_LT(p.barL.right, p.xy.left);
        EXPECT_LT(p.xy.right, p.barR.left);
        EXPECT_LT(p.barR.right, p.sonR.left);
        EXPECT_EQ(p.barL.width(), p.barR.width());
        EXPECT_EQ(p.clipL.width(), p.clipR.width());
    }
}

} // namespace
} // namespace osc
