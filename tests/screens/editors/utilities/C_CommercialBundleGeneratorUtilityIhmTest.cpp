// The bundle generator window: its categories, the path it writes, and the
// bundles it writes, read back through the catalogue's own bundle reader
// (same objects, same order); an output that cannot be written is reported
// and a written bundle is announced, with what the bundle holds otherwise
// than its object files write it.
#include <gtest/gtest.h> // before FLTK's drawing header, which brings X11's macros

#include "screens/editors/utilities/C_CommercialBundleGeneratorUtilityIhm.h"

#include "foundation/I_StringsLocalizer.h"
#include "foundation/widgets/FltkTestSupport.h"
#include "model/pv/C_Battery.h"
#include "model/pv/C_Inverter.h"
#include "model/solar/C_MeteoStation.h"
#include "support/EnglishAfterwards.h"
#include "support/Screenshot.h"
#include "support/ScriptedUserDialogs.h"
#include "support/TestSupport.h"

#include <boost/filesystem.hpp>

namespace
{
namespace fs = boost::filesystem;

// Tests run the window against a user database of their own: the fixture points the preferences at
// a temporary directory, and its scripted dialogs stand in for the file choosers and messages. An
// answer is scripted before the call that asks for it; the requests and alerts recorded are
// examined afterwards. Bundles are read back with the object type that matches the category
// chosen, since the reader is a template on that type.
class BundleGenerator : public ::testing::Test
{
protected:
    // The previous root is read in the initializer list, before the body replaces it; read later,
    // it would already be the temporary path and the destructor would restore nothing useful.
    BundleGenerator() : m_PreviousRoot(C_OrventaPreferences::getUserDataBasePath())
    {
        C_OrventaPreferences::setUserDataBasePath(m_Database.path());
    }
    // The body runs before the members are destroyed, so the preference stops naming the temporary
    // directory while m_Database still exists.
    ~BundleGenerator() override { C_OrventaPreferences::setUserDataBasePath(m_PreviousRoot); }

    // Only joins the names and creates nothing on the disk, so it also serves for files and
    // folders a test needs absent.
    std::string path(const std::string& name) const { return m_Database.path() + "/" + name; }

    // Saves through the catalogue's own object file code for T and returns the full path, ready to
    // be scripted as a chosen file. The name is used as given, so the caller supplies the
    // extension of the kind.
    template <class T>
    std::string writeObject(const T& object, const std::string& name) const
    {
        C_GenericDatabaseObject<T>::saveObjectFile(object, path(name));
        return path(name);
    }

    TestSupport::TemporaryDirectory m_Database;
    std::string m_PreviousRoot;
    TestSupport::ScriptedUserDialogs m_Dialogs;
};

// Everything but the name keeps its default value, so two calls with the same name give equal
// objects; the read-back test compares a bundle's object with a fresh one on that ground.
C_Inverter inverter(const std::string& name)
{
    C_Inverter object;
    object.setName(name);
    return object;
}

// The twelve insolation values all differ, so a value lost or moved on the way through a bundle
// shows in the comparison.
C_MeteoStation station(const std::string& name, double offset)
{
    C_MeteoStation object;
    object.setName(name);
    object.setGMT_Offset(offset);
    object.setGlobalInsolationData({31, 52, 93, 124, 155, 166, 177, 148, 109, 70, 41, 22}, false);
    return object;
}

// The extension is added unless the chosen path already ends with it, compared with regard to
// case, and something must stand before it: "x.inverters.bundle" stays, while a bare
// ".inverters.bundle" gets it a second time.
TEST_F(BundleGenerator, ThePathWrittenEndsWithTheBundleExtension)
{
    const std::string ext = ".inverters.bundle";
    const struct
    {
        const char* chosen;
        const char* written;
    } cases[] = {{"/d/a.inverters.bundle", "/d/a.inverters.bundle"},
                 {"/d/a", "/d/a.inverters.bundle"},
                 {".inverters.bundle", ".inverters.bundle.inverters.bundle"},
                 {"/d/a.INVERTERS.BUNDLE", "/d/a.INVERTERS.BUNDLE.inverters.bundle"},
                 {"x.inverters.bundle", "x.inverters.bundle"}};
    for (const auto& c : cases)
        EXPECT_EQ(C_CommercialBundleGeneratorUtilityIhm::completeWithExtension(c.chosen, ext), c.written) << c.chosen;
}

TEST_F(BundleGenerator, TheWindowOffersTheSevenKindsBatteriesFirst)
{
    C_CommercialBundleGeneratorUtilityIhm window;
    EXPECT_EQ(window.w(), 800);
    EXPECT_EQ(window.h(), 600);
    // FLTK counts the item that ends a menu in its size, hence the subtraction. The assertion
    // stops the test before the loop asks for entries that do not exist.
    ASSERT_EQ(window.m_CategoryChoice->size() - 1, 7);
    EXPECT_EQ(window.m_CategoryChoice->value(), 0);
    // This order fixes the indexes the other tests pass to the choice: 0 for batteries, 1 for
    // meteo stations, 3 for inverters. Moving an entry means changing them too.
    const char* keys[] = {"LABEL_BATTERIES",  "LABEL_METEOSTATIONS", "LABEL_PVMODULES",    "LABEL_INVERTERS",
                          "LABEL_REGULATORS", "LABEL_HVCONVERTERS",  "LABEL_ECONOMIC_PARA"};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(window.m_CategoryChoice->getItemText(i), window.getString(keys[i])) << i;
    EXPECT_TRUE(window.m_ChosenFiles.empty());
    window.m_IdentifierInput->setValue("ORV-2026-12");
    FltkTest::showAndWait(window);
    TestSupport::writeScreenshot(window, "CommercialBundleGeneratorUtilityIhm");
    window.hide();
}

TEST_F(BundleGenerator, ChoosingFilesAsksInTheKindsFolderAndReplacesTheList)
{
    C_CommercialBundleGeneratorUtilityIhm window;
    window.m_CategoryChoice->value(3);
    m_Dialogs.answerFiles({"/a.inverter.xml", "/b.inverter.xml"});
    window.onChooseFiles();
    ASSERT_EQ(m_Dialogs.m_FileRequests.size(), 1u);
    EXPECT_EQ(m_Dialogs.m_FileRequests[0].m_Kind, C_FileChooserRequest::OPEN_MULTIPLE_FILES);
    EXPECT_EQ(m_Dialogs.m_FileRequests[0].m_Directory, path("Inverters"));
    // The label and the pattern are separated by a tab, the form FLTK's native chooser takes for a
    // named filter.
    EXPECT_EQ(m_Dialogs.m_FileRequests[0].m_Filter, window.getString("LABEL_FILES") + " \t*.inverter.xml");
    EXPECT_EQ(window.m_ChosenFiles, (std::vector<std::string>{"/a.inverter.xml", "/b.inverter.xml"}));

    // Cancelling here counts as choosing no files: the two paths held from the first request are
    // dropped. Cancelling the save, tested below, leaves the list alone.
    m_Dialogs.cancelNextFileRequest();
    window.onChooseFiles();
    EXPECT_TRUE(window.m_ChosenFiles.empty());
}

TEST_F(BundleGenerator, AnInverterBundleReadsBackWithTheSameObjectsInTheSameOrder)
{
    const std::string b = writeObject(inverter("Sunny Boy 3000"), "b.inverter.xml");
    const std::string a = writeObject(inverter("Fronius IG 30"), "a.inverter.xml");
    C_CommercialBundleGeneratorUtilityIhm window;
    window.m_CategoryChoice->value(3);
    window.m_IdentifierInput->setValue("Catalogue 2026 \xE9t\xE9");
    // The files are chosen out of alphabetical order and one of them twice, so a list that was
    // sorted or rid of duplicates on the way would fail: three objects are expected from two
    // files.
    m_Dialogs.answerFiles({b, a, b});
    window.onChooseFiles();
    // No extension is given, so the window has to complete it; the bundle is read below from
    // "out.inverters.bundle".
    m_Dialogs.answerFile(path("out"));
    window.onGenerateBundle();

    ASSERT_EQ(m_Dialogs.m_Alerts.size(), 1u);
    EXPECT_NE(m_Dialogs.m_Alerts[0].find(window.getString("LABEL_BUNDLE_WRITTEN")), std::string::npos);
    // The first request was the one that chose the object files, so the save is looked for at the
    // back.
    EXPECT_EQ(m_Dialogs.m_FileRequests.back().m_Kind, C_FileChooserRequest::SAVE_FILE);
    C_CommercialDatabaseBundle<C_Inverter> read;
    read.loadFromFile(path("out.inverters.bundle"));
    EXPECT_EQ(read.m_Identifier, "Catalogue 2026 \xE9t\xE9");
    ASSERT_EQ(read.m_Objects.size(), 3u);
    EXPECT_EQ(read.m_Objects[0].getName(), "Sunny Boy 3000");
    EXPECT_EQ(read.m_Objects[1].getName(), "Fronius IG 30");
    EXPECT_EQ(read.m_Objects[2].getName(), "Sunny Boy 3000");
    EXPECT_TRUE(read.m_Objects[0] == inverter("Sunny Boy 3000"));
}

// Object files whose texts hold characters that the texts cannot keep (U+0001,
// U+001F, as another program may write them) are told with the bundle
// written, in the one message that announces it and in the designer's
// language: each file, its characters, and its texts as the bundle holds
// them, "?" in their place. Nothing is told after that message.
TEST_F(BundleGenerator, CharactersTheTextsCannotKeepAreToldWithTheBundleWrittenAsTheBundleHoldsThem)
{
    // An inverter file whose name is written as given (Windows-1252 bytes).
    const auto writeNamed = [this](const std::string& fileName, const std::string& name) {
        // The file is saved with a plain name and its bytes are then replaced on the disk, so the
        // control characters reach the file without passing through an object's text. The 11 is
        // the length of "Placeholder"; if that word were missing from the file, replace would
        // throw.
        const std::string file = writeObject(inverter("Placeholder"), fileName);
        std::string text = TestSupport::readFile(file);
        text.replace(text.find("Placeholder"), 11, name);
        TestSupport::writeFile(file, text);
        return file;
    };
    const std::string one = writeNamed("fronius.inverter.xml", "Fronius\x01IG 30");
    const std::string two = writeNamed("sunny.inverter.xml", "Sunny\x01" "Boy\x1F");
    const std::string output = path("out.inverters.bundle");
    const TestSupport::EnglishAfterwards back;
    const std::string english = " Orventa cannot keep, %: its texts hold the letters of Western European "
                                "languages only (Windows-1252) and no control characters. ";
    const std::string french = " qu'Orventa ne peut pas garder, %\xA0: ses textes ne contiennent que les lettres des "
                               "langues d'Europe de l'Ouest (Windows-1252) et aucun caract\xE8re de contr\xF4le. ";
    // Takes the sentence by value, so the template keeps its % and can be filled again for the
    // second file.
    const auto with = [](std::string text, const std::string& characters) {
        return text.replace(text.find('%'), 1, characters);
    };
    // Whole messages are expected, since the wording changes with the count: the first file has
    // one character and is told in the singular, the second has two, listed with a comma, and is
    // told in the plural.
    const struct
    {
        const char* language;
        std::string told;
    } languages[] = {
        {"English", "The bundle was written:\n" + output + "\n\n" + one + " holds a character that" +
                        with(english, "U+0001") + "The bundle holds it as \"?\" in \"Fronius?IG 30\".\n\n" + two +
                        " holds characters that" + with(english, "U+0001, U+001F") +
                        "The bundle holds each as \"?\" in \"Sunny?Boy?\"."},
        {"Francais", "Le paquet a \xE9t\xE9 \xE9" "crit\xA0:\n" + output + "\n\n" + one +
                         " contient un caract\xE8re" + with(french, "U+0001") +
                         "Le paquet contient \xAB\xA0?\xA0\xBB \xE0 sa place dans \xAB\xA0" "Fronius?IG 30\xA0\xBB."
                         "\n\n" +
                         two + " contient des caract\xE8res" + with(french, "U+0001, U+001F") +
                         "Le paquet contient \xAB\xA0?\xA0\xBB \xE0 la place de chacun dans "
                         "\xAB\xA0Sunny?Boy?\xA0\xBB."},
    };
    for (const auto& l : languages)
    {
        SCOPED_TRACE(l.language);
        I_StringsLocalizer::setLanguage(std::string(l.language));
        C_CommercialBundleGeneratorUtilityIhm window;
        window.m_CategoryChoice->value(3);
        // The list is set directly, without the chooser, so the save is the only file request of
        // each pass.
        window.m_ChosenFiles = {one, two};
        // The dialogs outlive the pass, and the comparison below wants exactly one alert; the
        // English one left in place would make the French pass fail.
        m_Dialogs.m_Alerts.clear();
        m_Dialogs.answerFile(output);
        window.onGenerateBundle();
        EXPECT_EQ(m_Dialogs.m_Alerts, std::vector<std::string>{l.told});
        C_CommercialDatabaseBundle<C_Inverter> read;
        read.loadFromFile(output);
        ASSERT_EQ(read.m_Objects.size(), 2u);
        // Each character is replaced one for one, so the name read back has the length of the one
        // in the file.
        EXPECT_EQ(read.m_Objects[0].getName(), "Fronius?IG 30");
        EXPECT_EQ(read.m_Objects[1].getName(), "Sunny?Boy?");
    }
}

TEST_F(BundleGenerator, MeteoStationFilesAreReadInTheirBinaryForm)
{
    const std::string paris = writeObject(station("Paris", 1.0), "paris.meteostation");
    const std::string bombay = writeObject(station("Bombay", 5.5), "bombay.meteostation");
    C_CommercialBundleGeneratorUtilityIhm window;
    window.m_CategoryChoice->value(1);
    m_Dialogs.answerFiles({paris, bombay});
    window.onChooseFiles();
    // This path already ends with the extension and is therefore written as it stands.
    m_Dialogs.answerFile(path("stations.meteostations.bundle"));
    window.onGenerateBundle();

    C_CommercialDatabaseBundle<C_MeteoStation> read;
    read.loadFromFile(path("stations.meteostations.bundle"));
    EXPECT_EQ(read.m_Identifier, "");
    ASSERT_EQ(read.m_Objects.size(), 2u);
    EXPECT_EQ(read.m_Objects[0].getName(), "Paris");
    EXPECT_EQ(read.m_Objects[1].getName(), "Bombay");
    EXPECT_DOUBLE_EQ(read.m_Objects[1].getGMT_Offset(), 5.5);
    EXPECT_EQ(read.m_Objects[1].getGlobalInsolationData(), station("Bombay", 5.5).getGlobalInsolationData());
}

TEST_F(BundleGenerator, NoFilesChosenWritesABundleWithTheIdentifierOnly)
{
    C_CommercialBundleGeneratorUtilityIhm window; // batteries, untouched
    window.m_IdentifierInput->setValue("empty");
    // With the category left at its first entry, "none" becomes "none.batteries.bundle".
    m_Dialogs.answerFile(path("none"));
    window.onGenerateBundle();
    // No files were chosen, so request 0 is the save itself: its filter is the bundle's extension,
    // not that of the object files, and it opens in the kind's folder.
    EXPECT_EQ(m_Dialogs.m_FileRequests[0].m_Filter, window.getString("LABEL_FILES") + " \t*.batteries.bundle");
    EXPECT_EQ(m_Dialogs.m_FileRequests[0].m_Directory, path("Batteries"));
    C_CommercialDatabaseBundle<C_Battery> read;
    read.loadFromFile(path("none.batteries.bundle"));
    EXPECT_EQ(read.m_Identifier, "empty");
    EXPECT_TRUE(read.m_Objects.empty());
}

TEST_F(BundleGenerator, CancellingTheSaveWritesNothingAndKeepsTheList)
{
    C_CommercialBundleGeneratorUtilityIhm window;
    // The file is deliberately not created: the cancelled save must leave the database directory
    // empty, and a real object file there would break that check.
    window.m_ChosenFiles = {path("kept.battery.xml")};
    m_Dialogs.cancelNextFileRequest();
    window.onGenerateBundle();
    EXPECT_EQ(window.m_ChosenFiles, std::vector<std::string>{path("kept.battery.xml")});
    EXPECT_TRUE(m_Dialogs.m_Alerts.empty());
    EXPECT_TRUE(fs::is_empty(m_Database.path()));
}

TEST_F(BundleGenerator, AnOutputThatCannotBeWrittenIsReported)
{
    const std::string a = writeObject(inverter("Fronius IG 30"), "a.inverter.xml");
    C_CommercialBundleGeneratorUtilityIhm window;
    window.m_CategoryChoice->value(3);
    window.m_ChosenFiles = {a};
    m_Dialogs.answerFile(path("missing-folder/out.inverters.bundle"));
    window.onGenerateBundle();
    ASSERT_EQ(m_Dialogs.m_Alerts.size(), 1u);
    EXPECT_NE(m_Dialogs.m_Alerts[0].find(window.getString("LABEL_BUNDLE_NOT_WRITTEN")), std::string::npos);
    EXPECT_NE(m_Dialogs.m_Alerts[0].find("missing-folder/out.inverters.bundle"), std::string::npos);
    // The save must fail because the folder is absent, and must not create it in order to succeed.
    EXPECT_FALSE(fs::exists(path("missing-folder")));
}

// A bundle name too long for a file is told in plain words, the path whole
// (the save's own message names it too; the message window wraps it), never
// the library's text.
TEST_F(BundleGenerator, ABundleNameTooLongIsToldInPlainWordsWithItsPathWhole)
{
    const std::string a = writeObject(inverter("Fronius IG 30"), "a.inverter.xml");
    C_CommercialBundleGeneratorUtilityIhm window;
    window.m_CategoryChoice->value(3);
    window.m_ChosenFiles = {a};
    // The name is 300 letters, and 317 with the extension added, beyond the 255 bytes that common
    // file systems allow for one name.
    m_Dialogs.answerFile(path(std::string(300, 'B')));
    window.onGenerateBundle();
    ASSERT_EQ(m_Dialogs.m_Alerts.size(), 1u);
    const std::string& alert = m_Dialogs.m_Alerts[0];
    // Position 0 means that the alert opens with this label, not merely that it contains it.
    EXPECT_EQ(alert.find(window.getString("LABEL_BUNDLE_NOT_WRITTEN") + "\n"), 0u) << alert;
    EXPECT_NE(alert.find(" could not be saved: the file name is too long."), std::string::npos) << alert;
    EXPECT_NE(alert.find(path(std::string(300, 'B'))), std::string::npos) << alert;
    // \x85 is the ellipsis in Windows-1252; finding it would mean that the path had been
    // shortened.
    EXPECT_EQ(alert.find('\x85'), std::string::npos) << alert;
    EXPECT_EQ(alert.find("boost"), std::string::npos) << alert;
}

TEST_F(BundleGenerator, AnUnreadableObjectFileWritesNoBundle)
{
    C_CommercialBundleGeneratorUtilityIhm window;
    window.m_CategoryChoice->value(3);
    // The path to write is a valid one, so the missing object file is the only cause of failure,
    // and no empty or partial bundle may remain at that path.
    window.m_ChosenFiles = {path("absent.inverter.xml")};
    m_Dialogs.answerFile(path("out.inverters.bundle"));
    window.onGenerateBundle();
    ASSERT_EQ(m_Dialogs.m_Alerts.size(), 1u);
    EXPECT_FALSE(fs::exists(path("out.inverters.bundle")));
}

TEST_F(BundleGenerator, TheListSurvivesAChangeOfCategory)
{
    const std::string a = writeObject(inverter("Fronius IG 30"), "a.inverter.xml");
    C_CommercialBundleGeneratorUtilityIhm window;
    window.m_CategoryChoice->value(3);
    m_Dialogs.answerFiles({a});
    window.onChooseFiles();
    // Only the category changes: the list still holds the inverter file although meteo stations
    // are now selected.
    window.m_CategoryChoice->value(1);
    EXPECT_EQ(window.m_ChosenFiles, std::vector<std::string>{a});
}
} // namespace
