// The sonagram's colour map chosen as a user does: right click, "Colour Map",
// a map; the picture on screen changes and the choice outlives the program.
#include "SonWindowFixture.h"
#include "../ContextMenuChoice.h"
#include "CCommandTable.h"
#include "CMainFrame.h"
#include "ColourMap.h"
#include "resources/son/CommandIds.h"

namespace {

// The plot's inside, clear of its frame and of the cursor at its left edge.
QRect plotInside(const QWidget *view) { return view->rect().adjusted(28 + 2, 4 + 1, -4 - 1, -15 - 1); }

} // namespace

TEST_F(SonWindow, ColourMapFromTheContextMenuIsShownAndKept)
{
    const QString path = writeSonWave("tone.wav", sonSamples(kRate, 50));
    ASSERT_NE(show(path, 1000, 30000, 400), nullptr);
    const QImage grey = view->grab().toImage();

    chooseInContextMenu(view, son_id::kSonColourViridis);
    QCoreApplication::processEvents();
    const QImage viridis = view->grab().toImage();
    ASSERT_EQ(viridis.size(), grey.size());
    const auto table = colourMapTable(ColourMap::Viridis);
    const QRect inside = plotInside(view);
    int coloured = 0;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QRgb before = grey.pixel(x, y);
            ASSERT_TRUE(qRed(before) == qGreen(before) && qGreen(before) == qBlue(before)) << x << "," << y;
            const ColourRgb c = table[std::size_t(255 - qGray(before))];
            ASSERT_EQ(viridis.pixel(x, y), qRgb(c.r, c.g, c.b)) << x << "," << y;
            coloured += qRed(before) != 255;
        }
    EXPECT_GT(coloured, 0) << "the tone shows in the plot";
    frame().commands().refresh();
    EXPECT_TRUE(frame().commands().action(son_id::kSonColourViridis)->isChecked());
    EXPECT_FALSE(frame().commands().action(son_id::kSonColourGrey)->isChecked());

    stop();
    ASSERT_NE(show(path, 1000, 30000, 400), nullptr);
    const QImage reopened = view->grab().toImage();
    ASSERT_EQ(reopened.size(), viridis.size());
    EXPECT_EQ(reopened.copy(inside), viridis.copy(inside)) << "the map outlives the program";
}
