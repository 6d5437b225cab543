// Every test of this program refuses typed values as the program does.
#include "support/ProgramTellers.h"

namespace
{
::testing::Environment* const g_ProgramTellers = ::testing::AddGlobalTestEnvironment(new TestSupport::ProgramTellers);
} // namespace
