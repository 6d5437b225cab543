// Start-up of the library: run when the library is loaded into a process,
// before the program's main.

#include "platform/Platform.h"

namespace
{
// Every computation of the library and of its users rounds to nearest,
// whatever the loading code had set. Threads started later inherit the
// floating-point environment of the thread that creates them.
__attribute__((constructor)) void setLibraryFloatingPointDefaults()
{
    Platform::setFloatingPointDefaults();
}
} // namespace
