// Where analysis windows open: cascaded, each wholly inside the visible part
// of the workspace, whatever its size and however many windows are open.
#include "CCommandTable.h"
#include "CMainFrame.h"
#include "CSfHead.h"
#include "ChildFrame.h"
#include "ShellFixture.h"
#include "resources/son/CommandIds.h"

#include <QMdiArea>
#include <QTest>

namespace {

using WindowPlacement = ShellFixture;

struct PlacementCase {
    const char *what;
    QSize mainWindow;
    int windows;
};

} // namespace

TEST_F(WindowPlacement, NewWindowsCascadeInsideTheVisibleWorkspace)
{
    const PlacementCase cases[] = {
        {"the first window", QSize(1400, 900), 1},
        {"a second window", QSize(1400, 900), 2},
        {"many windows", QSize(1400, 900), 14},
        {"a small workspace", QSize(360, 260), 4},
    };
    for (const PlacementCase &c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(start());
        frame().resize(c.mainWindow);
        QTest::qWait(0);
        ASSERT_NE(openWithRegion("placed.wav", 4410, 22050), nullptr);
        const QRect visible = frame().mdiArea().viewport()->rect();
        QPoint before;
        for (int n = 0; n < c.windows; ++n) {
            SCOPED_TRACE(n);
            // The head menu's "Insert Wav", as the user chooses it.
            frame().commands().run(son_id::kHeadInsertWav);
            orux::ChildFrame *opened = activeFrame();
            ASSERT_NE(opened, nullptr);
            const QRect placed = opened->geometry();
            EXPECT_TRUE(visible.contains(placed)) << "window " << placed.x() << "," << placed.y() << " "
                                                  << placed.width() << "x" << placed.height() << " in "
                                                  << visible.width() << "x" << visible.height();
            EXPECT_FALSE(placed.isEmpty());
            // Each window steps right and down from the one before, or starts
            // again at the corner when the next step would leave the view.
            if (n > 0) {
                EXPECT_TRUE((placed.x() > before.x() && placed.y() > before.y()) || placed.topLeft() == QPoint(0, 0));
            }
            before = placed.topLeft();
        }
        EXPECT_EQ(windowCount(), c.windows);
        stop();
    }
}
