#include "BenchSupport.h"

#include "catalogue/C_OrventaPreferences.h"
#include "foundation/I_StringsLocalizer.h"

#include <cstdlib>

namespace BenchSupport
{
void prepareLanguage()
{
    static bool done = false;
    if (done)
        return;
    ::setenv("HOME", "/tmp/orventa-bench-home", 1);
    ::unsetenv("XDG_DOCUMENTS_DIR");
    if (!I_StringsLocalizer::isClassInitialized())
        I_StringsLocalizer::initialize("../Data/Tavrell/Language");
    C_OrventaPreferences::setLanguage("English");
    done = true;
}
} // namespace BenchSupport
