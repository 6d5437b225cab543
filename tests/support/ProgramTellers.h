#pragma once
// The value fields' tellers that the program installs with the first range a
// screen gives a field (TypedRanges): refusals told through its message
// window, in the words of its language, a comma read as its language writes
// numbers. The test programs of the screens install them before their first
// test, as a global environment, so that every test refuses typed values as
// the program does, whatever ran before it.

#include <gtest/gtest.h>

namespace TestSupport
{
class ProgramTellers : public ::testing::Environment
{
public:
    void SetUp() override;
};
} // namespace TestSupport
