// Orventa: program entry. Prepares the process, reads the command line and runs
// one of the two database utilities or the main window with the project screen.

#include "app/project/C_ScriptedSession.h"
#include "app/project/UserDataBaseSamples.h"
#include "app/project/C_ProjectMainWindow.h"
#include "catalogue/C_OrventaPreferences.h"
#include "foundation/C_CaracterSetConversions.h"
#include "foundation/C_RunTimeContext.h"
#include "foundation/I_StringsLocalizer.h"
#include "foundation/mtiostream.h"
#include "foundation/widgets/CustomLabels.h"
#include "foundation/widgets/ProgramFonts.h"
#include "geodesy/C_Earth.h"
#include "platform/Platform.h"
#include "screens/editors/dataserver/BundleInstallation.h"
#include "screens/editors/utilities/RunUtilities.h"
#include "screens/generic/C_UserDialogs.h"

#include <FL/Fl.H>
#include <FL/Fl_File_Icon.H>

#include <boost/archive/archive_exception.hpp>
#include <boost/filesystem/path.hpp>
#include <boost/program_options.hpp>

#include <algorithm>
#include <iostream>
#include <sstream>

namespace po = boost::program_options;

namespace
{
// The options' texts are stored in Windows-1252; the console takes UTF-8.
void printLocal(const std::string& latin1Text)
{
    C_RecursiveMutex::scoped_lock lock(std::mtcout.m_Mutex);
    std::mtcout << C_CaracterSetConversions::Latin1ToLocal(latin1Text) << std::endl;
}

std::string describe(const po::options_description& description)
{
    std::ostringstream text;
    text << description;
    return text.str();
}

// The message of a failure that ends the program, in the program's message
// window.
void showFailure(const std::string& message)
{
    UserDialogs::alert(message, "Ok");
}

// Every data path ("../Data/...") is relative to the executable's folder.
void enterExecutableDirectory()
{
    std::string executable = C_RunTimeContext::getExecutableDirectory();
    std::replace(executable.begin(), executable.end(), '\\', '/');
    Platform::changeDirectory(boost::filesystem::path(executable).parent_path().string());
}
} // namespace

int main(int argc, char** argv)
{
    po::options_description description("Allowed options");
    Platform::setFloatingPointDefaults();
    // Before any window, the message window of an early failure included.
    init_program_fonts();
    // What the preferences cannot do on their own (an unreadable file kept
    // aside) is told in the program's message window. Their messages carry
    // paths as the file system gives them.
    C_OrventaPreferences::setUserNotifier([](const std::string& message) {
        UserDialogs::alert(C_CaracterSetConversions::LocalToLatin1(message));
    });
    try
    {
        // Only the program's end-to-end test sets the variable that starts this.
        C_ScriptedSession::startFromEnvironment();
        enterExecutableDirectory();
        Fl_File_Icon::load_system_icons();
        init_custom_labels();
        // The default Earth model of every geographic point for the whole run:
        // no terrain, no geoid.
        Geo::C_Earth earth;
        I_StringsLocalizer::initialize("../Data/Tavrell/Language");
        I_StringsLocalizer::setLanguage(C_OrventaPreferences::getLanguage());
        // What a killed run left in the user's folders is put right first.
        DataServer::tidyUserDataBaseAtStartUp();
        // A new user finds the sample stations, equipment and project in the
        // user database. What could not be copied is missing there, and the
        // user is told once where and why; the program goes on.
        const UserDataBaseSamples::C_SeedingOutcome seeding = UserDataBaseSamples::seedUserDataBase();
        if (!seeding)
            UserDialogs::alert(UserDataBaseSamples::failureMessage(seeding));
        FL_NORMAL_SIZE = 14;

        description.add_options()
            ("help", "produce help message")
            ("DatabaseConverterUtility", "Lancement de l'utilitaire de conversion de BDD")
            ("CommercialDatabaseBundleGeneratorUtility",
             "Lancement de l'utilitaire de g\xE9n\xE9ration fichiers commerciaux");
        // Words that are not options (the project file) pass the parser; the
        // project file is taken from the argument vector itself.
        po::options_description positional;
        positional.add_options()("project-file", po::value<std::vector<std::string>>());
        po::options_description all;
        all.add(description).add(positional);
        po::positional_options_description words;
        words.add("project-file", -1);
        po::variables_map vm;
        po::store(po::command_line_parser(argc, argv).options(all).positional(words).run(), vm);
        po::notify(vm);

        if (vm.count("help"))
        {
            printLocal(describe(description));
            return 1;
        }
        if (vm.count("DatabaseConverterUtility") || vm.count("CommercialDatabaseBundleGeneratorUtility"))
        {
            // Only the program's end-to-end test has a session here.
            if (C_ScriptedSession* session = C_ScriptedSession::current())
                session->start(nullptr);
        }
        if (vm.count("DatabaseConverterUtility"))
        {
            runDataBaseConverterUtility();
            return 0;
        }
        if (vm.count("CommercialDatabaseBundleGeneratorUtility"))
        {
            runCommercialBundleGeneratorUtility();
            return 0;
        }
        const std::string projectFile = argc > 1 ? argv[1] : std::string();
        runProjectMainWindow(projectFile);
        return 0;
    }
    catch (const po::unknown_option& e)
    {
        printLocal(e.what());
        printLocal(describe(description));
        showFailure(e.what());
        return 1;
    }
    catch (const boost::archive::archive_exception& e)
    {
        // A file of the installation that cannot be read (a project file is
        // reported by the command that reads it and ends nothing): its
        // failure ends the program, without the options' text, which has
        // nothing to do with it.
        printLocal(e.what());
        showFailure(e.what());
        return 1;
    }
    catch (const std::exception& e)
    {
        printLocal(e.what());
        showFailure(e.what());
        return 1;
    }
    catch (...)
    {
        printLocal("Unknown exception");
        showFailure("Unknown exception");
        return 1;
    }
}
