// Orventa: program entry.
// For now the program knows its command line and prints its options; the main
// window and the utilities are started from here as they are built.

#include "catalogue/C_OrventaPreferences.h"
#include "foundation/C_CaracterSetConversions.h"
#include "foundation/mtiostream.h"
#include "platform/Platform.h"
#include "screens/generic/C_UserDialogs.h"

#include <boost/program_options.hpp>
#include <sstream>

namespace po = boost::program_options;

namespace
{
// The options' texts are stored in Windows-1252; the console takes UTF-8.
void printLocal(const std::string& latin1Text)
{
    boost::recursive_mutex::scoped_lock lock(std::mtcout.m_Mutex);
    std::mtcout << C_CaracterSetConversions::Latin1ToLocal(latin1Text) << std::endl;
}

std::string describe(const po::options_description& description)
{
    std::ostringstream text;
    text << description;
    return text.str();
}
} // namespace

int main(int argc, char** argv)
{
    Platform::setFloatingPointDefaults();
    // What the preferences cannot do on their own (an unreadable file kept
    // aside) is told in the program's message window. Their messages carry
    // paths as the file system gives them.
    C_OrventaPreferences::setUserNotifier([](const std::string& message) {
        UserDialogs::alert(C_CaracterSetConversions::LocalToLatin1(message));
    });
    po::options_description description("Allowed options");
    try
    {
        description.add_options()
            ("help", "produce help message")
            ("DatabaseConverterUtility", "Lancement de l'utilitaire de conversion de BDD")
            ("CommercialDatabaseBundleGeneratorUtility",
             "Lancement de l'utilitaire de g\xE9n\xE9ration fichiers commerciaux");
        // Words that are not options (the project file) pass the parser and are
        // taken from the argument vector itself.
        po::options_description positional;
        positional.add_options()("project-file", po::value<std::vector<std::string>>());
        po::options_description all;
        all.add(description).add(positional);
        po::positional_options_description words;
        words.add("project-file", -1);
        po::variables_map vm;
        po::store(po::command_line_parser(argc, argv).options(all).positional(words).run(), vm);
        po::notify(vm);
        printLocal(describe(description));
        return 1;
    }
    catch (const po::unknown_option& e)
    {
        printLocal(e.what());
        printLocal(describe(description));
        return 1;
    }
    catch (const std::exception& e)
    {
        printLocal(e.what());
        return 1;
    }
}
