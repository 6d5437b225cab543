/*
 * Checks a static progress counter: call adds its argument to the count, and setMaxExpectedCalls
 * stores a new total and restarts the count from zero.
 */
#include "foundation/C_SerializationProgressCallback.h"

#include <gtest/gtest.h>

TEST(SerializationProgressCallback, CountsFromEachNewExpectedTotal)
{
    C_SerializationProgressCallback::setMaxExpectedCalls(10);
    C_SerializationProgressCallback::call(3);
    C_SerializationProgressCallback::call(3);
    EXPECT_EQ(C_SerializationProgressCallback::getCurrentCalls(), 6u);
    EXPECT_EQ(C_SerializationProgressCallback::getMaxExpectedCalls(), 10u);

    // Counting goes past the total and wraps as unsigned arithmetic does.
    C_SerializationProgressCallback::call(0xFFFFFFFFu);
    // 6 + 4294967295 = 4294967301, which less 2^32 leaves 5.
    EXPECT_EQ(C_SerializationProgressCallback::getCurrentCalls(), 5u);

    C_SerializationProgressCallback::setMaxExpectedCalls(4);
    EXPECT_EQ(C_SerializationProgressCallback::getCurrentCalls(), 0u);
    EXPECT_EQ(C_SerializationProgressCallback::getMaxExpectedCalls(), 4u);
}
