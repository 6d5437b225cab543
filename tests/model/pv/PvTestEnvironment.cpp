// Every PV model test runs with the shipped language folder, English chosen,
// so that the kinds find their type and manufacturer lists.

#include "foundation/I_StringsLocalizer.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace
{
class PvEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        I_StringsLocalizer::initialize(TestSupport::dataPath("Tavrell/Language"));
        I_StringsLocalizer::setLanguage(std::string("English"));
    }
};

::testing::Environment* const g_Environment = ::testing::AddGlobalTestEnvironment(new PvEnvironment);
} // namespace
