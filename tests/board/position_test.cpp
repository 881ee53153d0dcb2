#include <gtest/gtest.h>

#include "board/position.h"

TEST(Position, InitialCounts)
{
    EXPECT_EQ(countDiscs(INITIAL_POSITION, EMPTY), 60);
    EXPECT_EQ(countDiscs(INITIAL_POSITION, WHITE), 2);
    EXPECT_EQ(countDiscs(INITIAL_POSITION, BLACK), 2);
    EXPECT_EQ(countDiscs(INITIAL_POSITION, BORDER), 7);
}
