// The preferences file, read as the program's first use of the preferences
// reads it.

#include "FuzzSupport.h"

#include "catalogue/C_OrventaPreferences.h"

#include <boost/filesystem/operations.hpp>

#include <exception>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzSupport::start();
    // Runs once per process, through the static's initialiser: the notifier then swallows
    // messages, and the folder exists before the first input is written into it.
    static const bool ready = [] {
        C_OrventaPreferences::setUserNotifier([](const std::string&) {});
        boost::filesystem::create_directories(FuzzSupport::folder() + "/Documents/Orventa");
        return true;
    }();
    (void)ready;
    FuzzSupport::writeInput(data, size, "Documents/Orventa/OrventaPreferences.xml");
    // Drops the instance an earlier run may have left, so that getInstance reads the file just
    // written.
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
