// Every save that replaces a file, of every kind the program writes: the new
// content reaches the disk under a temporary name while the file still holds
// its old content, the rename puts it in place, and the folder is flushed
// after the rename. A flush that fails is a failed save: the old file stays and
// no temporary file is left.

#include "app/project/UserDataBaseSamples.h"
#include "catalogue/C_CommercialDatabaseBundle.h"
#include "catalogue/C_OrventaPreferences.h"
#include "foundation/C_ApplicationPreferences.h"
#include "foundation/C_BasicDataFunction.h"
#include "foundation/I_StringsLocalizer.h"
#include "geodesy/C_Earth.h"
#include "geodesy/C_MNTZ_Tile.h"
#include "model/pv/C_PVModule.h"
#include "model/pv/C_PVProject.h"
#include "model/solar/C_Country.h"
#include "model/solar/C_MeteoStation.h"
#include "platform/Platform.h"
#include "screens/results/report/C_PDF_Generator.h"

#include "support/DiskFlushes.h"
#include "support/PreferencesAfterwards.h"
#include "support/ProjectSamples.h"
#include "support/TestSupport.h"

#include <boost/filesystem.hpp>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>

namespace
{
namespace fs = boost::filesystem;
using TestSupport::TemporaryDirectory;

const std::string PREVIOUS = "the previous file, which a failed save must keep";

std::optional<std::string> contentOf(const std::string& path)
{
    if (!fs::is_regular_file(path))
        return std::nullopt;
    return TestSupport::readFile(path);
}

std::set<std::string> entriesOf(const std::string& folder)
{
    std::set<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

// Runs in another current folder, and comes back whatever happens.
class InFolder
{
public:
    explicit InFolder(const std::string& folder) : m_Previous(Platform::currentDirectory())
    {
        Platform::changeDirectory(folder);
    }
    ~InFolder() { Platform::changeDirectory(m_Previous); }

private:
    std::string m_Previous;
};

// One kind of save: prepare lays out what the save needs in an empty folder
// and gives the file it replaces; save writes it and throws on failure.
struct SaveKind
{
    const char* name;
    std::function<std::string(const TemporaryDirectory&)> prepare;
    std::function<void(const std::string& target)> save;
    // A save whose flush failed throws and keeps the old file (false: the
    // kind goes on another way, checked on its own).
    bool failureIsTold = true;
};

std::string previousFile(const TemporaryDirectory& folder, const std::string& name)
{
    TestSupport::writeFile(folder.file(name), PREVIOUS);
    return folder.file(name);
}

// The preferences of a Documents folder of the test's own (XDG_DOCUMENTS_DIR).
std::string preferencesFile(const TemporaryDirectory& folder)
{
    return folder.file("Orventa/OrventaPreferences.xml");
}

std::vector<SaveKind> saveKinds()
{
    return {
        {"object file, XML",
         [](const TemporaryDirectory& f) { return previousFile(f, "Sunny 300.module.xml"); },
         [](const std::string& target) {
             C_PVModule module;
             module.setName("Sunny 300");
             module.setP_STC(300.0);
             module.saveToFile(target);
         }},
        {"object file, binary",
         [](const TemporaryDirectory& f) { return previousFile(f, "Lyon.meteostation"); },
         [](const std::string& target) {
             C_MeteoStation station;
             station.setName("Lyon");
             station.saveToBinaryFile(target);
         }},
        {"project",
         [](const TemporaryDirectory& f) { return previousFile(f, "House.orventa"); },
         [](const std::string& target) { TestSupport::makeSampleProject(1)->saveToBinaryFile(target); }},
        {"bundle",
         [](const TemporaryDirectory& f) { return previousFile(f, "All.modules.bundle"); },
         [](const std::string& target) {
             C_CommercialDatabaseBundle<C_PVModule> bundle;
             bundle.m_Identifier = "all";
             bundle.m_Objects.resize(2);
             bundle.m_Objects[0].setName("A");
             bundle.m_Objects[1].setName("B");
             bundle.saveToFile(target);
         }},
        {"preferences",
         [](const TemporaryDirectory& f) {
             C_OrventaPreferences::resetInstanceForTests();
             C_OrventaPreferences::getInstance(); // writes the defaults: the previous file
             EXPECT_EQ(C_ApplicationPreferences::ms_ApplicationPreferenceFilePath, preferencesFile(f));
             return preferencesFile(f);
         },
         [](const std::string&) {
             C_OrventaPreferences::setShowSplashScreenOnStartup(!C_OrventaPreferences::getShowSplashScreenOnStartup());
             C_OrventaPreferences::savePreferences();
         }},
        {"report",
         [](const TemporaryDirectory& f) { return previousFile(f, "House.pdf"); },
         [](const std::string& target) {
             C_PDF_Generator generator;
             generator.writeReport(*TestSupport::makeSampleProject(1), target);
         }},
        {"data function",
         [](const TemporaryDirectory& f) { return previousFile(f, "efficiency.xml"); },
         [](const std::string& target) {
             Maths::C_BasicDataFunction function;
             function.addPoint(0.0, 0.0);
             function.addPoint(1.0, 0.96);
             function.save(target);
         }},
        {"Earth model",
         [](const TemporaryDirectory& f) { return previousFile(f, "earth.xml"); },
         [](const std::string& target) { Geo::C_Earth().save(target); }},
        {"terrain tile",
         [](const TemporaryDirectory& f) { return previousFile(f, "S12W077.mntz"); },
         [](const std::string& target) {
             Geo::C_MNTZ_Tile tile(TestSupport::referencePath("terrain/S12W077.mntz"));
             tile.loadDataInMemory();
             tile.saveToDisk(target);
         }},
        {"country names",
         [](const TemporaryDirectory& f) {
             fs::create_directories(f.file("bin"));
             fs::create_directories(f.file("Data/Tavrell/OldBDD"));
             TestSupport::writeFile(f.file("Data/Tavrell/OldBDD/CountryList.csv"), "a;b;Alpha\nc;d;Beta\n");
             return previousFile(f, "Data/Tavrell/CountryNames.xml");
         },
         [](const std::string& target) {
             const InFolder program(fs::path(target).parent_path().parent_path().parent_path().string() + "/bin");
             C_Country::convertCSVCountryList();
         }},
        {"sample copy over an empty leftover",
         [](const TemporaryDirectory& f) {
             fs::create_directories(f.file("Samples/Sites"));
             TestSupport::writeFile(f.file("Samples/Sites/Roof.site.xml"), "a sample site");
             fs::create_directories(f.file("Database/Sites"));
             TestSupport::writeFile(f.file("Database/Sites/Roof.site.xml"), "");
             return f.file("Database/Sites/Roof.site.xml");
         },
         [](const std::string& target) {
             const fs::path root = fs::path(target).parent_path().parent_path().parent_path();
             if (!UserDataBaseSamples::copySamples((root / "Samples").string(), (root / "Database").string()))
                 throw std::runtime_error("the samples were not copied");
         }},
        // The copy of an unreadable preferences file, kept before the defaults
        // are written: when the copy fails the file itself is moved aside.
        {"preferences kept aside",
         [](const TemporaryDirectory& f) {
             C_OrventaPreferences::resetInstanceForTests();
             fs::create_directories(f.file("Orventa"));
             TestSupport::writeFile(preferencesFile(f), "<not preferences");
             return preferencesFile(f) + ".bak";
         },
         [](const std::string&) { C_OrventaPreferences::getInstance(); },
         false},
    };
}

class DurableSaves : public ::testing::Test
{
protected:
    DurableSaves()
    {
        I_StringsLocalizer::setLanguage(std::string("English"));
        C_OrventaPreferences::setUserNotifier([](const std::string&) {});
    }
    ~DurableSaves() override
    {
        C_OrventaPreferences::resetInstanceForTests();
        C_OrventaPreferences::setUserNotifier(nullptr);
    }

    const TestSupport::PreferencesAfterwards m_Preferences;
    Geo::C_Earth m_Earth; // the default Earth model, as start-up makes it
};

TEST_F(DurableSaves, TheNewContentIsOnTheDiskBeforeTheRenameAndTheFolderAfterIt)
{
    for (const SaveKind& kind : saveKinds())
    {
        SCOPED_TRACE(kind.name);
        TemporaryDirectory folder;
        const TestSupport::ScopedEnvironment documents("XDG_DOCUMENTS_DIR", folder.path());
        // The preferences of that Documents folder are made before: their own
        // save is no part of the saves watched here.
        C_OrventaPreferences::resetInstanceForTests();
        C_OrventaPreferences::getInstance();
        const std::string target = kind.prepare(folder);
        const std::optional<std::string> before = contentOf(target);
        std::vector<TestSupport::C_DiskFlush> flushes;
        {
            TestSupport::DiskFlushRecorder recorder(target);
            kind.save(target);
            flushes = recorder.flushes();
        }
        const std::optional<std::string> after = contentOf(target);
        ASSERT_TRUE(after.has_value());
        EXPECT_NE(before, after);
        EXPECT_TRUE(TestSupport::replacedDurably(flushes, target, before, *after));
    }
}

TEST_F(DurableSaves, AFlushThatFailsIsAFailedSaveThatKeepsTheOldFile)
{
    for (const SaveKind& kind : saveKinds())
    {
        if (!kind.failureIsTold)
            continue;
        SCOPED_TRACE(kind.name);
        TemporaryDirectory folder;
        const TestSupport::ScopedEnvironment documents("XDG_DOCUMENTS_DIR", folder.path());
        // The preferences of that Documents folder are made before: their own
        // save is no part of the saves watched here.
        C_OrventaPreferences::resetInstanceForTests();
        C_OrventaPreferences::getInstance();
        const std::string target = kind.prepare(folder);
        const std::optional<std::string> before = contentOf(target);
        const std::set<std::string> entries = entriesOf(fs::path(target).parent_path().string());
        {
            TestSupport::DiskFlushRecorder recorder(target);
            recorder.failNextFileFlush();
            EXPECT_ANY_THROW(kind.save(target));
        }
        EXPECT_EQ(contentOf(target), before);
        EXPECT_EQ(entriesOf(fs::path(target).parent_path().string()), entries); // no temporary file left
    }
}
} // namespace
