// The guard that answers the windows nobody answers in the test programs and
// the benchmarks: it also tells the two dialogs that stand outside the
// program's seam, a value field's refusal told before the program's message
// window is in place and a geodesy error's report, instead of their waiting
// for a click.

#include "support/UnansweredDialogs.h"

#include "foundation/widgets/I_ValueField.h"
#include "geodesy/C_GeoErrorReporter.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace
{
// What the guard of a child process was told: written out, then the child
// ends with status 3. A dialog that waits instead is ended by the alarm.
[[noreturn]] void toldThenEnd(const std::string& waited)
{
    std::fprintf(stderr, "told %s\n", waited.c_str());
    std::fflush(stderr);
    std::_Exit(3);
}

TEST(UnansweredDialogs, TheDialogsOutsideTheSeamAreToldNotWaitedOn)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // A refusal told while no teller is installed: FLTK's own alert, which
    // waits for a click.
    EXPECT_EXIT(
        {
            ::alarm(20);
            I_ValueField::setTeller(nullptr);
            const TestSupport::UnansweredDialogs guard(&toldThenEnd);
            I_ValueField::tell("Mass (kg): -3 is refused.");
            std::_Exit(4);
        },
        ::testing::ExitedWithCode(3), "told message: Mass \\(kg\\): -3 is refused\\.");
    // A geodesy error with no handler: its dialog, then the end of the process.
    EXPECT_EXIT(
        {
            ::alarm(20);
            C_GeoErrorReporter::setHandler(nullptr);
            const TestSupport::UnansweredDialogs guard(&toldThenEnd);
            C_GeoErrorReporter::report(typeid(int), "set_Lat", GeoErrorTable[9], "");
        },
        ::testing::ExitedWithCode(3), "told geodesy error: int::set_Lat::");
}

// Once the guard ends, the tellers installed before it are back; the
// program's own teller, installed while the guard stood, stays.
TEST(UnansweredDialogs, TheTellersBeforeTheGuardAreBackAfterIt)
{
    std::vector<std::string> told;
    const I_ValueField::Teller before =
        I_ValueField::setTeller([&told](const std::string& message) { told.push_back("before: " + message); });
    {
        const TestSupport::UnansweredDialogs guard([&told](const std::string& waited) { told.push_back(waited); });
        I_ValueField::tell("a");
    }
    I_ValueField::tell("b");
    {
        const TestSupport::UnansweredDialogs guard([&told](const std::string& waited) { told.push_back(waited); });
        I_ValueField::setTeller([&told](const std::string& message) { told.push_back("program: " + message); });
    }
    I_ValueField::tell("c");
    I_ValueField::setTeller(before);
    EXPECT_EQ(told, (std::vector<std::string>{"message: a", "before: b", "program: c"}));
}
} // namespace
