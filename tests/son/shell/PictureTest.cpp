// Window pictures: the BMP layout, Ctrl+B with the chooser and Ctrl+C to the
// clipboard.
#include "BmpFile.h"
#include "CMainFrame.h"
#include "CProjectTree.h"
#include "CSfHead.h"
#include "ChildFrame.h"
#include "ShellFixture.h"
#include "SoundFixtures.h"
#include "WindowPicture.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImageReader>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <QtEndian>

#include <filesystem>

namespace {

using ShellPicture = ShellFixture;

// Decodes byte by byte order, so the result is the same on a host of either endianness. Nothing
// checks the range: at + 4 (at + 2 for le16) must lie within bytes, so callers settle the size
// first.
quint32 le32(const QByteArray &bytes, int at) { return qFromLittleEndian<quint32>(bytes.constData() + at); }
quint16 le16(const QByteArray &bytes, int at) { return qFromLittleEndian<quint16>(bytes.constData() + at); }

// Three by two pixels, each different, so that row order and channel order
// show.
QImage testImage()
{
    QImage image(3, 2, QImage::Format_RGB32);
    const QRgb colours[] = {qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255),
                            qRgb(10, 20, 30), qRgb(200, 100, 50), qRgb(255, 255, 255)};
    // k runs along the rows: k = 4 gives x = 1, y = 1, the middle pixel of the lower row, coloured
    // (200, 100, 50).
    for (int k = 0; k < 6; ++k)
        image.setPixel(k % 3, k / 3, colours[k]);
    return image;
}

} // namespace

// Checks the bytes twice: the header field by field at fixed offsets, then the pixels through Qt's
// own BMP reader, which would show swapped rows or channels that the header cannot.
TEST(BmpFile, LayoutAndPixelsForEachDepth)
{
    const QImage source = testImage();
    const struct {
        int bits;
        quint32 table; // bytes of the colour table
        quint32 row;   // bytes of a padded row of 3 pixels
        // Rows are padded to multiples of 4 bytes: 3 pixels take 3 bytes at 8 bits, padded to 4; 9
        // at 24 bits, padded to 12; and exactly 12 at 32 bits. The table of 1024 bytes is 256
        // entries of 4 bytes.
        bool grey;     // 8 bits: the picture is written in greys
    } cases[] = {{8, 1024, 4, true}, {24, 0, 12, false}, {32, 0, 12, false}};
    for (const auto &depth : cases) {
        SCOPED_TRACE(depth.bits);
        const QByteArray bytes = encodeBmp(source, depth.bits);
        // File header of 14 bytes, info header of 40, then the table. At 8 bits the pixels start
        // at 1078 and, with two rows of 4 bytes, the file ends at 1086.
        const quint32 offset = 14 + 40 + depth.table;
        const quint32 image = depth.row * 2;
        // Must stop the test on a mismatch, because the reads below would run past the end of a
        // shorter array.
        ASSERT_EQ(quint32(bytes.size()), offset + image);
        EXPECT_EQ(bytes.left(2), "BM");
        EXPECT_EQ(le32(bytes, 2), offset + image);
        EXPECT_EQ(le32(bytes, 6), 0u);
        EXPECT_EQ(le32(bytes, 10), offset);
        EXPECT_EQ(le32(bytes, 14), 40u);
        EXPECT_EQ(le32(bytes, 18), 3u);
        // A positive height means that the rows are stored from the bottom up.
        EXPECT_EQ(le32(bytes, 22), 2u);
        EXPECT_EQ(le16(bytes, 26), 1u);
        EXPECT_EQ(le16(bytes, 28), quint16(depth.bits));
        EXPECT_EQ(le32(bytes, 30), 0u);
        EXPECT_EQ(le32(bytes, 34), image);

        const QImage read = QImage::fromData(bytes, "BMP");
        ASSERT_EQ(read.size(), source.size());
        for (int y = 0; y < 2; ++y) {
            for (int x = 0; x < 3; ++x) {
                const QRgb expected = depth.grey ? source.convertToFormat(QImage::Format_Grayscale8).pixel(x, y)
                                                 : source.pixel(x, y);
                // The mask drops the alpha byte, so only red, green and blue are compared.
                EXPECT_EQ(read.pixel(x, y) & 0xffffff, expected & 0xffffff) << x << "," << y;
            }
        }
    }
    // A null image and a depth of 16 bits both give an empty array instead of a partial file.
    EXPECT_TRUE(encodeBmp(QImage(), 24).isEmpty());
    EXPECT_TRUE(encodeBmp(source, 16).isEmpty());
}

// Ctrl+B asks for a path and writes the active view's picture there, at the
// view's size; standard readers take it.
TEST_F(ShellPicture, CtrlBSavesTheViewAsBmp)
{
    ASSERT_TRUE(start());
    CSfHead *head = openWithRegion("picture.wav", 0, 4410);
    ASSERT_NE(head, nullptr);
    ASSERT_EQ(tree().insertWaveform(head), 1);
    QWidget *view = activeFrame()->activeView();
    view->setFocus();
    const QSize size = view->size();

    bitmapAnswer = QString::fromStdString(tempPath("view.bmp"));
    // A file left by an earlier run would otherwise satisfy the checks below even if nothing were
    // saved.
    std::filesystem::remove(bitmapAnswer.toStdString());
    QTest::keyClick(view, Qt::Key_B, Qt::ControlModifier);
    EXPECT_EQ(bitmapAsked, 1);
    QImageReader reader(bitmapAnswer);
    EXPECT_EQ(reader.format(), "bmp");
    const QImage saved = reader.read();
    EXPECT_EQ(saved.size(), size);
    // The row's bits are rounded up to whole 32-bit words: 101 pixels at 24 bits are 2424 bits, so
    // 76 words or 304 bytes. The sum has no colour table in it.
    EXPECT_EQ(std::filesystem::file_size(bitmapAnswer.toStdString()),
              14u + 40u + size.height() * ((size.width() * screenBitsPerPixel() + 31) / 32 * 4));

    // The second reader is optional: where the tool is not installed, this check is skipped.
    const QString identify = QStandardPaths::findExecutable("identify");
    if (!identify.isEmpty()) {
        QProcess process;
        process.start(identify, {"-format", "%w %h", bitmapAnswer});
        ASSERT_TRUE(process.waitForFinished(30000));
        EXPECT_EQ(process.readAllStandardOutput().trimmed(),
                  QByteArray::number(size.width()) + " " + QByteArray::number(size.height()));
    }

    // Cancelling the chooser writes nothing.
    std::filesystem::remove(bitmapAnswer.toStdString());
    // Keeps the path, since clearing bitmapAnswer is what makes the chooser answer as cancelled.
    const QString chosen = bitmapAnswer;
    bitmapAnswer.clear();
    QTest::keyClick(view, Qt::Key_B, Qt::ControlModifier);
    // The second request proves that the key reached the chooser, so the missing file comes from
    // the cancel and not from an ignored key.
    EXPECT_EQ(bitmapAsked, 2);
    EXPECT_FALSE(std::filesystem::exists(chosen.toStdString()));
}

TEST_F(ShellPicture, SaveToAFolderThatIsMissingWritesNothing)
{
    ASSERT_TRUE(start());
    EXPECT_EQ(savePicture(frame(), "/nonexistent-folder/picture.bmp", {}), 0);
    // An empty path gives 0 just as the missing folder does.
    EXPECT_EQ(savePicture(frame(), {}, {}), 0);
}

TEST_F(ShellPicture, CtrlCCopiesTheViewToTheClipboard)
{
    ASSERT_TRUE(start());
    CSfHead *head = openWithRegion("clip.wav", 0, 4410);
    ASSERT_NE(head, nullptr);
    ASSERT_EQ(tree().insertSonagram(head), 1);
    QWidget *view = activeFrame()->activeView();
    view->setFocus();
    // Emptied first, so that a picture already on the clipboard cannot pass for the copy; if
    // Ctrl+C did nothing, the image would be null and its size 0 by 0.
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->image().size(), view->size());
}
