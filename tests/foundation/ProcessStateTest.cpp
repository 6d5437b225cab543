// The state every test must leave as it found it (TestSupport::C_ProcessState):
// each part that a test changes is told, by its name, and nothing else; a part
// put back is not told; a list of names read on its first need is told only
// when it was read in another language than the current one.

#include "support/BundleLimits.h"
#include "support/PreferencesAfterwards.h"
#include "support/ProcessState.h"
#include "support/ProgramEarth.h"
#include "support/ScriptedUserDialogs.h"
#include "support/TestSupport.h"

#include "catalogue/BundleStreams.h"
#include "catalogue/CatalogueLists.h"
#include "catalogue/C_OrventaPreferences.h"
#include "foundation/I_StringsLocalizer.h"
#include "foundation/widgets/I_ValueField.h"
#include "geodesy/C_Earth.h"
#include "geodesy/C_GeoErrorReporter.h"
#include "model/pv/C_PVModule.h"
#include "platform/Platform.h"
#include "screens/generic/C_UserDialogs.h"
#include "screens/results/charts/C_ChartPainter.h"

#include <FL/Fl.H>
#include <FL/Fl_Group.H>
#include <FL/Fl_Window.H>
#include <gtest/gtest.h>

#include <boost/filesystem.hpp>

#include <cfenv>
#include <clocale>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{
// The names of the parts told, each change being its part's name, then " was:".
std::vector<std::string> partsTold(const std::vector<std::string>& changes)
{
    std::vector<std::string> names;
    for (const std::string& change : changes)
        names.push_back(change.substr(0, change.find(" was:\n")));
    return names;
}

struct C_Change
{
    std::vector<std::string> parts; // told, in the order the parts are read
    std::function<void()> make;
    std::function<void()> undo;
};

TEST(ProcessState, EachPartChangedIsToldByItsNameAndNotOnceItIsPutBack)
{
    Fl_Window window(10, 10, 120, 80, "Watched");
    window.end();
    std::string folder;
    std::string locale;
    std::unique_ptr<TestSupport::FileSizeLimit> limit;
    std::unique_ptr<TestSupport::ScriptedUserDialogs> dialogs;
    std::unique_ptr<Geo::C_Earth> earth;
    std::unique_ptr<TestSupport::ScopedBundleLimits> bundleLimits;
    I_ValueField::Teller teller;
    C_GeoErrorReporter::Handler handler;
    C_ChartPainter painter;
    C_ChartPainter* painterBefore = nullptr;
    std::unique_ptr<I_StringsLocalizer> localizer;
    int size = 0;
    int rounding = 0;
    const std::string documentsFile = Platform::documentsDirectory(true) + "/left.txt";
    const C_Change changes[] = {
        {{"the current folder"}, [&] { folder = Platform::currentDirectory(); Platform::changeDirectory("/"); },
         [&] { Platform::changeDirectory(folder); }},
        {{"the environment"}, [] { ::setenv("ORVENTA_WATCHED", "1", 1); }, [] { ::unsetenv("ORVENTA_WATCHED"); }},
        {{"the locale"},
         [&] {
             locale = std::setlocale(LC_COLLATE, nullptr);
             std::setlocale(LC_COLLATE, "C.UTF-8");
         },
         [&] { std::setlocale(LC_COLLATE, locale.c_str()); }},
        {{"the floating-point rounding"}, [&] { rounding = std::fegetround(); std::fesetround(FE_UPWARD); },
         [&] { std::fesetround(rounding); }},
        {{"the file size limit"}, [&] { limit.reset(new TestSupport::FileSizeLimit(4096)); }, [&] { limit.reset(); }},
        {{"the language"}, [] { I_StringsLocalizer::setLanguage(std::string("Francais")); },
         [] { I_StringsLocalizer::setLanguage(std::string("English")); }},
        {{"the live localizers"}, [&] { localizer.reset(new I_StringsLocalizer("ValueRanges.xml")); },
         [&] { localizer.reset(); }},
        {{"the list ModulesTypesList.xml"}, [] { C_PVModule::ms_TypesList["Watched"] = 999; },
         [] { C_PVModule::ms_TypesList.erase("Watched"); }},
        {{"the files of the Documents folder"}, [&] { TestSupport::writeFile(documentsFile, "left"); },
         [&] { boost::filesystem::remove(documentsFile); }},
        {{"the dialogs installed"}, [&] { dialogs.reset(new TestSupport::ScriptedUserDialogs); },
         [&] { dialogs.reset(); }},
        {{"the message windows' main window"}, [&] { UserDialogs::setMainWindow(&window); },
         [] { UserDialogs::setMainWindow(nullptr); }},
        {{"the value fields' teller"}, [&] { teller = I_ValueField::setTeller([](const std::string&) {}); },
         [&] { I_ValueField::setTeller(teller); }},
        {{"the geodesy error handler"},
         [&] { handler = C_GeoErrorReporter::setHandler([](const std::string&) {}); },
         [&] { C_GeoErrorReporter::setHandler(handler); }},
        {{"the chart painter"},
         [&] {
             painterBefore = &C_ChartPainter::current();
             C_ChartPainter::install(&painter);
         },
         [&] { C_ChartPainter::install(painterBefore); }},
        {{"the default Earth model"}, [&] { earth.reset(new Geo::C_Earth); }, [&] { earth.reset(); }},
        {{"the bundle and transfer limits"},
         [&] {
             BundleStreams::C_BundleLimits small;
             small.m_Objects = 3;
             bundleLimits.reset(new TestSupport::ScopedBundleLimits(small));
         },
         [&] { bundleLimits.reset(); }},
        {{"the windows shown"}, [&] { window.show(); }, [&] { window.hide(); }},
        {{"the windows shown", "FLTK's grab"}, [&] { window.show(); Fl::grab(&window); },
         [&] {
             Fl::grab(nullptr);
             window.hide();
         }},
        {{"the windows shown", "FLTK's modal window"},
         [&] {
             window.set_modal();
             window.show();
         },
         [&] {
             window.hide();
             window.set_non_modal();
         }},
        {{"FLTK's current group"}, [&] { Fl_Group::current(&window); }, [] { Fl_Group::current(nullptr); }},
        {{"FLTK's normal size"}, [&] { size = FL_NORMAL_SIZE; FL_NORMAL_SIZE = size + 3; },
         [&] { FL_NORMAL_SIZE = size; }},
    };
    // The program's Earth model is made on a first need: another one is told.
    TestSupport::programEarth();
    for (const C_Change& change : changes)
    {
        SCOPED_TRACE(change.parts.back());
        const TestSupport::C_ProcessState before = TestSupport::C_ProcessState::read();
        change.make();
        EXPECT_EQ(partsTold(before.changesIn(TestSupport::C_ProcessState::read())), change.parts);
        change.undo();
        EXPECT_TRUE(before.changesIn(TestSupport::C_ProcessState::read()).empty());
    }
}

// The kinds read their lists of names on a first need: a list read then in
// the current language stands for the empty list before it; one read in
// another language (the test went through French and came back) is told.
TEST(ProcessState, AListReadOnItsFirstNeedIsToldWhenItIsInAnotherLanguage)
{
    const CatalogueLists::NameIdList held = C_PVModule::ms_TypesList;
    const struct
    {
        const char* name;
        const char* readIn;
        bool told;
    } cases[] = {{"read in the current language", "English", false}, {"read in French", "Francais", true}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        C_PVModule::ms_TypesList.clear();
        const TestSupport::C_ProcessState before = TestSupport::C_ProcessState::read();
        I_StringsLocalizer::setLanguage(std::string(c.readIn));
        C_PVModule::loadTypesList();
        I_StringsLocalizer::setLanguage(std::string("English"));
        ASSERT_FALSE(C_PVModule::ms_TypesList.empty());
        EXPECT_EQ(partsTold(before.changesIn(TestSupport::C_ProcessState::read())),
                  c.told ? std::vector<std::string>{"the list ModulesTypesList.xml"} : std::vector<std::string>{});
        C_PVModule::ms_TypesList.clear();
        C_PVModule::loadTypesList();
    }
    C_PVModule::ms_TypesList = held;
}

// The preferences may be made on their first need, their file written with
// them; once made, a change of a setting is told.
TEST(ProcessState, PreferencesMadeOnTheirFirstNeedAreNotToldButTheirChangesAre)
{
    const TestSupport::PreferencesAfterwards afterwards;
    C_OrventaPreferences::resetInstanceForTests();
    const TestSupport::C_ProcessState none = TestSupport::C_ProcessState::read();
    C_OrventaPreferences::getInstance();
    const TestSupport::C_ProcessState made = TestSupport::C_ProcessState::read();
    EXPECT_TRUE(none.changesIn(made).empty());
    const int model = C_OrventaPreferences::getSolarRessourceModel();
    C_OrventaPreferences::setSolarRessourceModel(model == 0 ? 1 : 0);
    EXPECT_EQ(partsTold(made.changesIn(TestSupport::C_ProcessState::read())),
              std::vector<std::string>{"the preferences"});
    C_OrventaPreferences::setSolarRessourceModel(model);
    C_OrventaPreferences::resetInstanceForTests();
    EXPECT_EQ(partsTold(made.changesIn(TestSupport::C_ProcessState::read())),
              std::vector<std::string>{"the preferences"});
}

// Most tests begin before any preferences are made (each test alone in its
// process always does): a test that makes them then changes a setting, saves
// it, or leaves their file changed is told as well; preferences made on a
// first need from the file the test found are not.
TEST(ProcessState, PreferencesChangedFromNoneMadeAreTold)
{
    const TestSupport::PreferencesAfterwards afterwards;
    const std::string file = TestSupport::preferencesFilePath();
    // The file the test finds: none, or one saved with Hay and Davies' model
    // (no default), which a first need reads.
    const auto noFile = [&file] {
        C_OrventaPreferences::resetInstanceForTests();
        boost::filesystem::remove(file);
    };
    const auto savedFile = [&file] {
        C_OrventaPreferences::resetInstanceForTests();
        boost::filesystem::remove(file);
        C_OrventaPreferences::setSolarRessourceModel(1);
        C_OrventaPreferences::savePreferences();
        C_OrventaPreferences::resetInstanceForTests();
    };
    const struct
    {
        const char* name;
        std::function<void()> found;
        std::function<void()> test;
        bool told;
    } cases[] = {
        {"made on a first need, without a file", noFile, [] { C_OrventaPreferences::getInstance(); }, false},
        {"made on a first need, from their file", savedFile, [] { C_OrventaPreferences::getInstance(); }, false},
        {"a setting changed, not saved", noFile, [] { C_OrventaPreferences::setShowSplashScreenOnStartup(false); },
         true},
        {"a setting changed and saved, without a file before", noFile,
         [] {
             C_OrventaPreferences::setSolarRessourceModel(1);
             C_OrventaPreferences::savePreferences();
         },
         true},
        {"a setting changed and saved over their file", savedFile,
         [] {
             C_OrventaPreferences::setSolarRessourceModel(0);
             C_OrventaPreferences::savePreferences();
         },
         true},
        {"saved, then forgotten", noFile,
         [] {
             C_OrventaPreferences::setDBServerUrl("http://127.0.0.1:1/");
             C_OrventaPreferences::savePreferences();
             C_OrventaPreferences::resetInstanceForTests();
         },
         true},
        {"made, then forgotten, their file left", noFile,
         [] {
             C_OrventaPreferences::getInstance();
             C_OrventaPreferences::resetInstanceForTests();
         },
         true},
        {"their file removed", savedFile, [&file] { boost::filesystem::remove(file); }, true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        c.found();
        ASSERT_FALSE(TestSupport::preferencesExist());
        const TestSupport::C_ProcessState before = TestSupport::C_ProcessState::read();
        c.test();
        EXPECT_EQ(partsTold(before.changesIn(TestSupport::C_ProcessState::read())),
                  c.told ? std::vector<std::string>{"the preferences"} : std::vector<std::string>{});
    }
    noFile();
}
} // namespace
