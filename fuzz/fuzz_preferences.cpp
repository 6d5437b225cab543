// The preferences file, read as the program's first use of the preferences
// reads it.

#include "FuzzSupport.h"

#include "catalogue/C_OrventaPreferences.h"

#include <exception>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzSupport::start();
    static const bool quiet = [] {
        C_OrventaPreferences::setUserNotifier([](const std::string&) {});
        return true;
    }();
    (void)quiet;
    FuzzSupport::writeInput(data, size, "Documents/Orventa/OrventaPreferences.xml");
    C_OrventaPreferences::resetInstanceForTests();
    try
    {
        C_OrventaPreferences::getInstance();
    }
    catch (const std::exception&)
    {
    }
    C_OrventaPreferences::resetInstanceForTests();
    return 0;
}
