// The live displays in the view on the simulated input: level readouts, the
// clip lamp on the injected clock, mono panels and the keyboard marker.
#include "OscViewFixture.h"

#include "osc/OscSpectrumMath.h"

#include "toolkit/TextFormat.h"

#include <QTest>

#include <cmath>

namespace osc {
namespace {

// Pixels are compared whole, so the alpha of 255 that qRgb sets counts too.
const QRgb kRed = qRgb(255, 0, 0);

// Google Test builds a new fixture object for each test, so each test makes its own view. All but
// the arrow key test then start monitoring and push buffers by hand, with the injected time in
// milliseconds.
class LiveDisplaysTest : public OscViewFixture {};

TEST_F(LiveDisplaysTest, SilenceKeepsTheMaximumAtFullScaleAndAFullSineReadsZero)
{
    makeView();
    ASSERT_TRUE(view->startMonitoring());
    // The maximum starts at minus the full scale of 16-bit samples, which is above the level of
    // silence, so a silent buffer cannot move it.
    EXPECT_EQ(formatC("%.2f", view->maximumLevel(0)), "-87.30");
    runBuffer(0);
    EXPECT_EQ(formatC("%.2f", view->maximumLevel(0)), "-87.30") << "silence is -90.309, below the start value";

    backend.setSignal(pcm16([](std::uint64_t frame, int) {
        return static_cast<std::int16_t>(std::lround(32767.0 * std::sin(2.0 * M_PI * 1000.0 * frame / 44100.0)));
    }));
    for (std::uint32_t now = 100; now < 1000; now += 100)
        runBuffer(now);
    // 32767 is one step short of 32768: 20 log10(32767 / 32768) is about -0.0003 dB, which rounds
    // to zero but keeps its minus sign in the text.
    EXPECT_EQ(formatC("%.2f", view->maximumLevel(0)), "-0.00");
    EXPECT_NEAR(view->pitch(), 1000.0, 2.0);

    ASSERT_TRUE(view->startMonitoring());
    EXPECT_EQ(formatC("%.2f", view->maximumLevel(0)), "-87.30") << "every start resets the maximum";
}

// Silence gives bins of -inf dB; none may stick in a hold or an average.
TEST_F(LiveDisplaysTest, SilentFramesNeitherShowAPitchNorStickInThePeakHold)
{
    // The signal holds a reference to this flag, so flipping it changes what the next buffers
    // contain without another setSignal call.
    bool silent = true;
    backend.setSignal(pcm16([&silent](std::uint64_t frame, int) {
        return silent ? std::int16_t{0}
                      : static_cast<std::int16_t>(std::lround(16384.0 * std::sin(2.0 * M_PI * 440.0 * frame / 44100.0)));
    }));
    makeView();
    const struct {
        int hold;
        const char *name;
    } modes[] = {{0, "none"}, {1, "Auto"}, {2, "Max"}, {3, "Mean"}};
    // All four modes run on one view. Each round returns to silence before its start, so the hold
    // first meets -inf bins and not the tone of the round before.
    for (const auto &mode : modes) {
        SCOPED_TRACE(mode.name);
        silent = true;
        view->params().FftPeakHold = mode.hold;
        ASSERT_TRUE(view->startMonitoring());
        runBuffer(tick + 100); // the first frame after the start is silent
        runBuffer(tick + 100);
        EXPECT_EQ(view->pitch(), kNoPitch) << "silence has no pitch";
        silent = false;
        // A mean that had taken in one -inf would stay at -inf whatever finite values followed, so
        // a pitch near 440 Hz shows that the silent frames were left out.
        for (int frame = 0; frame < 4; ++frame)
            runBuffer(tick + 100);
        EXPECT_NEAR(view->pitch(), 440.0, 1.0) << "later frames of a tone";
    }
}

// Whatever a readout showed before, it shows its latest text as it would on a fresh frame.
TEST_F(LiveDisplaysTest, ReadoutsKeepNoCharacterOfAnEarlierReading)
{
    double hz = 0.0; // 0: silence
    backend.setSignal(pcm16([&hz](std::uint64_t frame, int) {
        return static_cast<std::int16_t>(std::lround(16384.0 * std::sin(2.0 * M_PI * hz * frame / 44100.0)));
    }));
    makeView();
    view->params().FftPeakHold = 0; // the pitch of the latest buffer alone
    // A pitch that vanishes, one that shrinks from five digits to three, and one that grows from
    // three to five. The first two would leave old characters behind if a readout did not clear
    // its ground.
    const struct {
        double before;
        double after;
    } cases[] = {{11025.0, 0.0}, {11025.0, 441.0}, {441.0, 11025.0}};
    const OscPanels &p = view->panels();
    // Curves and sonagrams change from buffer to buffer, so the comparison leaves out each panel
    // and a border one pixel wide. As right and bottom are exclusive, x == right is already the
    // border.
    const auto outsidePanels = [&p](int x, int y) {
        for (const OscRect *r : {&p.waveL, &p.waveR, &p.specL, &p.specR, &p.sonL, &p.sonR, &p.barL, &p.barR, &p.clipL,
                                 &p.clipR, &p.xy})
            if (x >= r->left - 1 && x <= r->right && y >= r->top - 1 && y <= r->bottom)
                return false;
        return true;
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.before << " Hz, then " << c.after << " Hz");
        hz = c.before;
        ASSERT_TRUE(view->startMonitoring());
        runBuffer(tick + 100);
        hz = c.after;
        runBuffer(tick + 100);
        // A deep copy, because the view paints into its image again in the next two steps.
        const QImage overOld = view->image().copy();
        view->repaintAll(); // the same readings once more, on a fresh frame
        runBuffer(tick + 100);
        const QImage &onFresh = view->image();
        for (int y = 0; y < onFresh.height(); ++y)
            for (int x = 0; x < onFresh.width(); ++x)
                ASSERT_TRUE(!outsidePanels(x, y) || overOld.pixel(x, y) == onFresh.pixel(x, y))
                    << "at " << x << "," << y;
    }
}

TEST_F(LiveDisplaysTest, SilenceScrollsOnlyBackgroundThroughTheSonagramStrips)
{
    makeView();
    ASSERT_TRUE(view->startMonitoring());
    for (int i = 0; i < 8; ++i)
        runBuffer(tick + 100);
    // Bins of -inf dB get no grey at all, not even white, so the strips must match the palette's
    // base colour.
    const QRgb base = view->palette().color(QPalette::Base).rgb();
    for (const OscRect *r : {&view->panels().sonL, &view->panels().sonR})
        for (int y = r->top; y < r->bottom; ++y)
            for (int x = r->left; x < r->right; ++x)
                ASSERT_EQ(view->image().pixel(x, y), base) << "at " << x << "," << y;
}

TEST_F(LiveDisplaysTest, TheClipLampLightsAtMinus32768AndStaysThreeSeconds)
{
    std::int16_t value = 32767;
    backend.setSignal(pcm16([&value](std::uint64_t, int) { return value; }));
    makeView();
    ASSERT_TRUE(view->startMonitoring());
    runBuffer(10);
    EXPECT_NE(pixelAtCentre(view->panels().clipL), kRed) << "+32767 is no overload";
    value = -32768;
    runBuffer(20);
    EXPECT_EQ(pixelAtCentre(view->panels().clipL), kRed);
    EXPECT_EQ(pixelAtCentre(view->panels().clipR), kRed);
    value = 0;
    // The overload came at 20, so 3020 is exactly 3000 ms later and still lit; the lamp goes dark
    // once more than 3000 ms have passed.
    runBuffer(3020);
    EXPECT_EQ(pixelAtCentre(view->panels().clipL), kRed) << "3000 ms after the overload";
    runBuffer(3021);
    EXPECT_EQ(pixelAtCentre(view->panels().clipL), view->palette().color(QPalette::Base).rgb());
}

TEST_F(LiveDisplaysTest, TheHoldMarkerStaysASecondAboveTheLevel)
{
    std::int16_t value = 16384; // -6.02 dBFS: a yellow marker
    backend.setSignal(pcm16([&value](std::uint64_t, int) { return value; }));
    makeView();
    ASSERT_TRUE(view->startMonitoring());
    const OscRect bar = view->panels().barL;
    // The bar spans 36 dB with 0 dB at its top. In a bar 239 pixels high, 6.02 * 239 / 36 is
    // 39.97, cut to 39 rows below the top.
    const int yh = bar.top + static_cast<int>(20.0 * std::log10(0.5) * -bar.height() / 36.0);
    const auto marker = [&] { return view->image().pixel(bar.left + bar.width() / 2, yh + 1); };
    runBuffer(0);
    // From here the level itself is silence, so yellow at that row comes from the held marker.
    value = 0;
    runBuffer(500);
    EXPECT_EQ(marker(), qRgb(255, 230, 0));
    runBuffer(1001); // shown once more, then dropped to silence
    EXPECT_EQ(marker(), qRgb(255, 230, 0));
    // The drop at 1001 took effect after drawing, so this buffer is the first to show the held
    // silence, which lies far below the bar's 36 dB.
    runBuffer(1100);
    EXPECT_EQ(marker(), view->palette().color(QPalette::Base).rgb());
}

TEST_F(LiveDisplaysTest, MonoDrawsOnlyTheLeftPanels)
{
    backend.setSignal(pcm16([](std::uint64_t frame, int) { return static_cast<std::int16_t>(frame % 100 * 300); }));
    makeView();
    view->params().Nch = 1;
    ASSERT_TRUE(view->startMonitoring());
    // Taken after the start but before the first buffer, so differences found below come from the
    // buffers alone.
    const QImage frame = view->image().copy();
    runBuffer(0);
    runBuffer(100);
    const auto region = [](const QImage &image, const OscRect &r) {
        return image.copy(r.left - 1, r.top - 1, r.width() + 2, r.height() + 2);
    };
    const OscPanels &p = view->panels();
    // The middle of the XY circle: bar L's maximum readout reaches into its corner.
    const int inset = p.xy.width() / 4;
    const OscRect xyMiddle{p.xy.left + inset, p.xy.top + inset, p.xy.right - inset, p.xy.bottom - inset};
    for (const OscRect *r : {&p.waveR, &p.specR, &p.sonR, &p.barR, &xyMiddle, &p.clipR})
        EXPECT_EQ(region(view->image(), *r), region(frame, *r)) << r->left << "," << r->top;
    for (const OscRect *r : {&p.waveL, &p.specL, &p.sonL, &p.barL})
        EXPECT_NE(region(view->image(), *r), region(frame, *r)) << r->left << "," << r->top;
}

TEST_F(LiveDisplaysTest, ArrowKeysMoveAnInvertingMarkerOverSpectrumL)
{
    makeView();
    const OscRect s = view->panels().specL;
    const QImage frame = view->image().copy();
    const int y = s.top + s.height() / 2;
    // XOR with 0x00ffffff flips red, green and blue and leaves alpha as it is. Doing it twice
    // gives the old pixel back, which is what restored looks for once the marker has moved on.
    const auto inverted = [&](int x) { return view->image().pixel(x, y) == (frame.pixel(x, y) ^ 0x00ffffffu); };
    const auto restored = [&](int x) { return view->image().pixel(x, y) == frame.pixel(x, y); };

    // One press ends at left + 1, so the marker begins at the left edge.
    QTest::keyClick(view.get(), Qt::Key_Right);
    EXPECT_EQ(view->markerX(), s.left + 1);
    EXPECT_TRUE(inverted(s.left + 1));
    QTest::keyClick(view.get(), Qt::Key_Left);
    QTest::keyClick(view.get(), Qt::Key_Left); // not below the left edge
    EXPECT_EQ(view->markerX(), s.left);
    EXPECT_TRUE(restored(s.left + 1));
    EXPECT_TRUE(inverted(s.left));
    QTest::keyClick(view.get(), Qt::Key_End);
    EXPECT_EQ(view->markerX(), s.right - 1);
    EXPECT_TRUE(restored(s.left));
    EXPECT_TRUE(inverted(s.right - 1));
}

} // namespace
} // namespace osc
