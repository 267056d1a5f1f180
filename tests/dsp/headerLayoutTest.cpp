// The record has one layout in C and C++, and C callers link.
#include "OruxDsp.h"

#include "headerFromC.h"

#include <gtest/gtest.h>

TEST(HeaderFromC, SameRecordAndCallableFunctions)
{
    EXPECT_EQ(sfHeaderSizeInC(), sizeof(SfHeader));
    EXPECT_EQ(sfHeaderEndOffsetInC(), offsetof(SfHeader, end));
    EXPECT_EQ(gridFromC(), 10);
}
