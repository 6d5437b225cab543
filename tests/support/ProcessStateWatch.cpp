// Every test program watches the state of its process (C_ProcessState): a
// test that leaves it changed fails, naming what it left and how, and so does
// a test suite whose set-up and tear-down leave it changed. Each test then
// runs in the process its own start found, whatever ran before it and in
// whatever order.

#include "ProcessState.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace
{
class C_ProcessStateWatch : public ::testing::EmptyTestEventListener
{
public:
    void OnTestSuiteStart(const ::testing::TestSuite&) override
    {
        m_SuiteStart = TestSupport::C_ProcessState::read();
        m_SuiteTold = false;
    }

    void OnTestStart(const ::testing::TestInfo&) override { m_TestStart = TestSupport::C_ProcessState::read(); }

    // Called while the test's result is still open, after its fixture is gone:
    // the failure is the test's own.
    void OnTestEnd(const ::testing::TestInfo&) override
    {
        if (tell(m_TestStart, "This test"))
            m_SuiteTold = true;
    }

    // Called after the suite's tear-down; a change a test of the suite was
    // failed for is not told twice.
    void OnTestSuiteEnd(const ::testing::TestSuite&) override
    {
        if (!m_SuiteTold)
            tell(m_SuiteStart, "This test suite, with its set-up and tear-down,");
    }

private:
    static bool tell(const TestSupport::C_ProcessState& before, const std::string& who)
    {
        const std::vector<std::string> changes = before.changesIn(TestSupport::C_ProcessState::read());
        for (const std::string& change : changes)
            ADD_FAILURE() << who << " left its process changed: " << change;
        return !changes.empty();
    }

    TestSupport::C_ProcessState m_TestStart;
    TestSupport::C_ProcessState m_SuiteStart;
    bool m_SuiteTold = false;
};

struct C_WatchInstalled
{
    C_WatchInstalled()
    {
        ::testing::UnitTest::GetInstance()->listeners().Append(new C_ProcessStateWatch);
    }
};
const C_WatchInstalled watchInstalled;
} // namespace
