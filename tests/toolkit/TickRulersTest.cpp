/*
 * Draws the horizontal and vertical tick rulers into small white images and measures the tick in
 * chosen columns or rows by counting the pixels that are no longer white. Each test paints once,
 * walks a table of expected lengths, then checks two neighbouring pixels to pin the side on which
 * the ticks start.
 */
#include "toolkit/TickRulers.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

const QRgb kWhite = qRgb(255, 255, 255);

// Ink pixels in one column (or row) of the image.
int inkInColumn(const QImage &image, int x)
{
    // Counts the whole column, so the result is a tick's length only while nothing else crosses
    // that column.
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        count += image.pixel(x, y) != kWhite;
    return count;
}

int inkInRow(const QImage &image, int y)
{
    int count = 0;
    for (int x = 0; x < image.width(); ++x)
        count += image.pixel(x, y) != kWhite;
    return count;
}

// 0..2000 on 200 pixels, first labelled tick 1000, step 1000.
TEST(TickRulers, HorizontalEveryTenthOfAStepLongEveryFifthFromFirst)
{
    QImage image(201, 20, QImage::Format_RGB32);
    image.fill(kWhite);
    {
        // The block ends the painter, and with it the painting, before pixels are read.
        QPainter painter(&image);
        // Ten units make a pixel here: a tenth of the step is 100, or 10 pixels, and five tenths
        // are 50 pixels.
        sfTickRulerH(painter, 0, 200, 5, 1000, 1000, 0, 2000);
    }
    const struct {
        int x;
        int length;
        const char *why;
    } rows[] = {
        {100, 6, "first"}, {110, 3, "one tenth above"}, {150, 6, "fifth above first"},
        {200, 6, "tenth above first, on max"}, {90, 3, "one below"}, {50, 6, "fifth below first"},
        {0, 6, "on min"}, {105, 0, "nothing between"},
    };
    for (const auto &row : rows)
        EXPECT_EQ(inkInColumn(image, row.x), row.length) << row.why;
    EXPECT_EQ(image.pixel(100, 5), qRgb(0, 0, 0)) << "drawn from y downwards";
    EXPECT_EQ(image.pixel(100, 4), kWhite);
}

TEST(TickRulers, VerticalEveryFifthOfAStepToTheLeft)
{
    QImage image(20, 101, QImage::Format_RGB32);
    image.fill(kWhite);
    {
        QPainter painter(&image);
        // Value 12 gives trunc(60.6) = 60 and row 40; value 20 gives 101 and row -1, outside the
        // image, so row 0 stays white.
        sfTickRulerV(painter, 15, 0, 101, 10, 10, 0, 20);
    }
    // y = 100 - trunc(v * 101 / 20); max itself lands one row above top.
    const struct {
        int y;
        int length;
    } rows[] = {{50, 7}, {40, 4}, {30, 4}, {10, 4}, {100, 7}, {90, 4}, {45, 0}, {0, 0}};
    for (const auto &row : rows)
        EXPECT_EQ(inkInRow(image, row.y), row.length) << "row " << row.y;
    EXPECT_EQ(image.pixel(15, 50), qRgb(0, 0, 0)) << "drawn from x to the left";
    EXPECT_EQ(image.pixel(16, 50), kWhite);
}

} // namespace
