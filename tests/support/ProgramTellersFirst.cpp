// Compiled into the test programs of the screens only (tests/CMakeLists.txt):
// every test of such a program refuses typed values as the program does.
#include "ProgramTellers.h"

namespace
{
::testing::Environment* const g_ProgramTellers = ::testing::AddGlobalTestEnvironment(new TestSupport::ProgramTellers);
} // namespace
