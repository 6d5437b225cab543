// The preferences file: first start, older and damaged files, saving.

#include "CatalogueTestKinds.h"

#include "catalogue/C_OrventaPreferences.h"
#include "foundation/C_ZarkelException.h"
#include "foundation/I_StringsLocalizer.h"
#include "foundation/LocalizerStateGuard.h"
#include "support/EnglishAfterwards.h"
#include "support/PreferencesAfterwards.h"
#include "support/TestSupport.h"

#include <boost/filesystem.hpp>
#include <gtest/gtest.h>

#include <vector>

namespace
{
// Each test gets its own Documents folder and a new preferences instance.
class OrventaPreferences : public ::testing::Test
{
protected:
    // Points the documents folder and the default server address at values of the test's own
    // before the instance is reset, so the next use of the preferences works in the temporary
    // folder. The initialisers run in the order the members are declared below, not the order
    // written here.
    OrventaPreferences()
        : m_Documents(m_Folder.path()), m_Environment("XDG_DOCUMENTS_DIR", m_Folder.path()),
          m_Url("ORVENTA_DATA_SERVER_URL", "http://127.0.0.1:9/data/")
    {
        // Drops any instance that an earlier test left. The next getter or getInstance() creates a
        // new one and reads the file, so a test writes its file before its first call.
        C_OrventaPreferences::resetInstanceForTests();
        // The lambda holds this fixture's address, so the destructor has to take the notifier away
        // again.
        C_OrventaPreferences::setUserNotifier([this](const std::string& m) { m_Messages.push_back(m); });
        // Tests write the preferences file straight into this folder, before any preferences code
        // has run.
        boost::filesystem::create_directories(folder());
    }
    // The body runs while the members still exist: the instance goes while the environment still
    // names the temporary folder, and the notifier goes before m_Messages, which it writes to.
    ~OrventaPreferences() override
    {
        C_OrventaPreferences::resetInstanceForTests();
        C_OrventaPreferences::setUserNotifier(nullptr);
    }

    // Also the default user database path that the first-start test expects.
    std::string folder() const { return m_Documents + "/Orventa"; }
    std::string file() const { return folder() + "/OrventaPreferences.xml"; }

    // A preferences file of the given class version holding the given elements.
    static std::string preferencesFile(int version, const std::string& elements, bool closed = true)
    {
        // Only the version on the preferences element varies; the base class element stays at
        // version 1 and is empty. The elements follow it in the order the caller gives, so a
        // caller can leave one out or garble it.
        std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\" ?>\n"
                           "<!DOCTYPE boost_serialization>\n"
                           "<boost_serialization signature=\"serialization::archive\" version=\"18\">\n"
                           "<preferences class_id=\"0\" tracking_level=\"0\" version=\"" +
                           std::to_string(version) +
                           "\">\n"
                           "\t<C_ApplicationPreferences class_id=\"1\" tracking_level=\"0\" version=\"1\"></C_ApplicationPreferences>\n" +
                           elements;
        // With closed false the text stops after the last element given, like a file cut short
        // while being written.
        if (closed)
            text += "</preferences>\n</boost_serialization>\n";
        return text;
    }

    // Declared first, so it is built before the other members and destroyed after them, when both
    // environment variables and the temporary folder have been dealt with.
    const TestSupport::PreferencesAfterwards m_PreferencesAfterwards;
    // Must stay above m_Documents and m_Environment, which are initialised from its path.
    TestSupport::TemporaryDirectory m_Folder;
    std::string m_Documents;
    TestSupport::ScopedEnvironment m_Environment;
    // Gives the default server address that the tests expect; files that name a server use port 8
    // instead of 9, so the two sources cannot be confused.
    TestSupport::ScopedEnvironment m_Url;
    // What the notifier was told, in order. Tests check the count as well as the text, so a second
    // message for the same problem fails them.
    std::vector<std::string> m_Messages;
};

// The settings of a version 1 file, which has no server address. Each value differs from its
// default (English, 0, the Orventa folder, splash screen shown), so a setting that was not read
// shows up.
const std::string FOUR_FIELDS = "\t<m_Language>Francais</m_Language>\n"
                                "\t<m_SolarRessourceModel>1</m_SolarRessourceModel>\n"
                                "\t<m_UserDataBasePath>/data/pv</m_UserDataBasePath>\n"
                                "\t<m_ShowSplashScreenOnStartup>0</m_ShowSplashScreenOnStartup>\n";
} // namespace

// The number stands in both expectations, so a new version means changing both lines.
TEST(ApplicationConstants, VersionAndTitle)
{
    EXPECT_EQ("9.4", APPLICATION_VERSION);
    EXPECT_EQ("Orventa v9.4", APPLICATION_TITLE);
}

// No file exists yet: the first getter creates the instance, which also writes the file, so the
// checks on the file must come after it.
TEST_F(OrventaPreferences, FirstStartWritesTheDefaults)
{
    EXPECT_EQ("English", C_OrventaPreferences::getLanguage());
    EXPECT_EQ(0, C_OrventaPreferences::getSolarRessourceModel());
    EXPECT_EQ(folder(), C_OrventaPreferences::getUserDataBasePath());
    EXPECT_TRUE(C_OrventaPreferences::getShowSplashScreenOnStartup());
    EXPECT_EQ("http://127.0.0.1:9/data/", C_OrventaPreferences::getDBServerUrl());
    ASSERT_TRUE(boost::filesystem::exists(file()));
    const std::string text = TestSupport::readFile(file());
    // The class versions and ids are part of the file format. A change here means that files
    // already on users' disks need a reading path for their older version, as version 1 has below.
    EXPECT_NE(text.find("<preferences class_id=\"0\" tracking_level=\"0\" version=\"2\">"), std::string::npos) << text;
    EXPECT_NE(text.find("<C_ApplicationPreferences class_id=\"1\" tracking_level=\"0\" version=\"1\">"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("<m_DBServerUrl>http://127.0.0.1:9/data/</m_DBServerUrl>"), std::string::npos);
    EXPECT_EQ(C_OrventaPreferences::getInstance(), C_OrventaPreferences::getInstance());
    // A missing file is a normal first start, not damage, so the user hears nothing.
    EXPECT_TRUE(m_Messages.empty());
}

// The first getter loads the four settings, leaves the server address at its default and writes
// the file back without any call to savePreferences().
TEST_F(OrventaPreferences, VersionOneFileKeepsTheDefaultServerAndIsRewritten)
{
    TestSupport::writeFile(file(), preferencesFile(1, FOUR_FIELDS));
    EXPECT_EQ("Francais", C_OrventaPreferences::getLanguage());
    EXPECT_EQ(1, C_OrventaPreferences::getSolarRessourceModel());
    EXPECT_EQ("/data/pv", C_OrventaPreferences::getUserDataBasePath());
    EXPECT_FALSE(C_OrventaPreferences::getShowSplashScreenOnStartup());
    EXPECT_EQ("http://127.0.0.1:9/data/", C_OrventaPreferences::getDBServerUrl());
    // Only the preferences element can match: the other version attributes in the file are 1.0, 18
    // and 1.
    EXPECT_NE(TestSupport::readFile(file()).find("version=\"2\""), std::string::npos);
    EXPECT_TRUE(m_Messages.empty());
}

TEST_F(OrventaPreferences, DamagedFileIsKeptAsideAndTheUserIsTold)
{
    // Three settings, then the end of the file: the splash screen setting and the server address
    // are missing, and so are the closing tags.
    const std::string broken = preferencesFile(2,
                                               "\t<m_Language>Francais</m_Language>\n"
                                               "\t<m_SolarRessourceModel>1</m_SolarRessourceModel>\n"
                                               "\t<m_UserDataBasePath>/data/pv</m_UserDataBasePath>\n",
                                               false);
    TestSupport::writeFile(file(), broken);
    EXPECT_EQ("Francais", C_OrventaPreferences::getLanguage());
    EXPECT_EQ(1, C_OrventaPreferences::getSolarRessourceModel());
    EXPECT_EQ("/data/pv", C_OrventaPreferences::getUserDataBasePath());
    // The setting after the cut keeps its default, while the three before it keep the values read.
    EXPECT_TRUE(C_OrventaPreferences::getShowSplashScreenOnStartup());
    // One message for the whole load, although two settings were lost and several getters were
    // called.
    ASSERT_EQ(1u, m_Messages.size());
    EXPECT_NE(m_Messages[0].find(C_OrventaPreferences::getBackupFilePath()), std::string::npos);
    // The copy equals the damaged text byte for byte, so it has to be made before the file is
    // rewritten.
    EXPECT_EQ(broken, TestSupport::readFile(file() + ".bak"));
    // Rewritten complete.
    EXPECT_NE(TestSupport::readFile(file()).find("<m_DBServerUrl>"), std::string::npos);
}

TEST_F(OrventaPreferences, SettersDoNotSaveAndSavePreferencesDoes)
{
    // Creates the instance, and with it the file that the next line reads.
    C_OrventaPreferences::getInstance();
    const std::string before = TestSupport::readFile(file());
    C_OrventaPreferences::setLanguage("Francais");
    C_OrventaPreferences::setDBServerUrl("http://127.0.0.1:8/");
    EXPECT_EQ(before, TestSupport::readFile(file()));
    C_OrventaPreferences::savePreferences();
    // Without this the getters below would answer from memory and prove nothing about the file.
    C_OrventaPreferences::resetInstanceForTests();
    EXPECT_EQ("Francais", C_OrventaPreferences::getLanguage());
    EXPECT_EQ("http://127.0.0.1:8/", C_OrventaPreferences::getDBServerUrl());
}

TEST_F(OrventaPreferences, SaveFailureIsReported)
{
    // A folder where the file should be: it can be neither read nor replaced.
    boost::filesystem::create_directories(file());
    EXPECT_EQ("English", C_OrventaPreferences::getLanguage()); // creation itself goes on
    // The same trouble is reported in two ways: creating the instance only notifies and carries on
    // with defaults, while an explicit save throws to its caller.
    EXPECT_FALSE(m_Messages.empty());
    EXPECT_THROW(C_OrventaPreferences::savePreferences(), C_ZarkelException);
    EXPECT_TRUE(boost::filesystem::is_directory(file()));
    // No temporary file is left behind.
    int entries = 0;
    for (boost::filesystem::directory_iterator it(folder()), end; it != end; ++it)
        ++entries;
    // The one entry is the folder standing at the file's path; a leftover temporary file or a .bak
    // would make two.
    EXPECT_EQ(1, entries);
}

// A diffuse-radiation model that the program does not have is damage: the
// model goes back to its default, the other settings are read, the file is
// kept aside and the user is told.
TEST_F(OrventaPreferences, AModelTheProgramLacksGoesBackToItsDefault)
{
    // The values just outside the accepted range of -1 to 1, and the largest 32-bit integer, which
    // still parses as a number and so must be refused for its range.
    for (const char* model : {"2", "-2", "2147483647"})
    {
        SCOPED_TRACE(model);
        // Each round needs a new instance, or the file written below would not be read, and an
        // empty message list, or the count of one would not hold.
        C_OrventaPreferences::resetInstanceForTests();
        m_Messages.clear();
        // The bad model sits second, so the three settings after it show that reading goes on past
        // it, unlike in a file cut short.
        const std::string text = preferencesFile(2, std::string("\t<m_Language>Francais</m_Language>\n"
                                                                "\t<m_SolarRessourceModel>") +
                                                        model +
                                                        "</m_SolarRessourceModel>\n"
                                                        "\t<m_UserDataBasePath>/data/pv</m_UserDataBasePath>\n"
                                                        "\t<m_ShowSplashScreenOnStartup>0</m_ShowSplashScreenOnStartup>\n"
                                                        "\t<m_DBServerUrl>http://127.0.0.1:8/</m_DBServerUrl>\n");
        TestSupport::writeFile(file(), text);
        EXPECT_EQ(0, C_OrventaPreferences::getSolarRessourceModel());
        EXPECT_EQ("Francais", C_OrventaPreferences::getLanguage());
        EXPECT_EQ("/data/pv", C_OrventaPreferences::getUserDataBasePath());
        EXPECT_FALSE(C_OrventaPreferences::getShowSplashScreenOnStartup());
        EXPECT_EQ("http://127.0.0.1:8/", C_OrventaPreferences::getDBServerUrl());
        ASSERT_EQ(1u, m_Messages.size());
        // The .bak of the round before is still there: in the second round it holds the text with
        // model 2 and must be replaced by the one with -2.
        EXPECT_EQ(text, TestSupport::readFile(file() + ".bak"));
    }

    // -1 (no model chosen in the preferences screen), 0 and 1 are read as they are.
    for (const int model : {-1, 0, 1})
    {
        C_OrventaPreferences::resetInstanceForTests();
        m_Messages.clear();
        TestSupport::writeFile(file(), preferencesFile(2, "\t<m_Language>Francais</m_Language>\n"
                                                          "\t<m_SolarRessourceModel>" +
                                                              std::to_string(model) +
                                                              "</m_SolarRessourceModel>\n"
                                                              "\t<m_UserDataBasePath>/data/pv</m_UserDataBasePath>\n"
                                                              "\t<m_ShowSplashScreenOnStartup>1</m_ShowSplashScreenOnStartup>\n"
                                                              "\t<m_DBServerUrl>http://127.0.0.1:8/</m_DBServerUrl>\n"));
        EXPECT_EQ(model, C_OrventaPreferences::getSolarRessourceModel());
        EXPECT_TRUE(m_Messages.empty());
    }
}

// A damaged preferences file is told in the designer's language whenever the
// file names one the program ships, whether the damage comes after the
// language or before it; otherwise in the language of the program.
TEST_F(OrventaPreferences, ADamagedFileIsToldInTheLanguageItNames)
{
    // Taken before initialize() changes the localizer, and destroyed after the object named back,
    // since locals go in reverse order.
    const LocalizerStateGuard localizerState;
    // A relative path, so the test depends on the directory it is run from.
    I_StringsLocalizer::initialize("../Data/Tavrell/Language");
    const TestSupport::EnglishAfterwards back;
    // With English current, a French message can only come from the language named in the file.
    I_StringsLocalizer::setLanguage(std::string("English"));
    const std::string english = "The preferences file " + file() +
                                " could not be read (not an Orventa file of this kind, or damaged). It was kept as " +
                                file() + ".bak; the settings that could not be read were reset to their defaults.";
    // The literals are split after some accented letters because a hex escape takes in every hex
    // digit that follows: without the break, the f of "faut" would become part of \xA9.
    const std::string french =
        "Le fichier de pr\xC3\xA9" "f\xC3\xA9rences " + file() +
        " n'a pas pu \xC3\xAAtre lu (ce n'est pas un fichier Orventa de ce type, ou il est endommag\xC3\xA9). Il a "
        "\xC3\xA9t\xC3\xA9 gard\xC3\xA9 sous " + file() + ".bak\xC2\xA0; les r\xC3\xA9glages qui n'ont pas pu \xC3\xAAtre "
        "lus ont repris leurs valeurs par d\xC3\xA9" "faut.";
    // In the case with the garbled header the archive signature is unusable, yet the language
    // element further down still decides the message.
    const struct
    {
        const char* name;
        std::string text;
        std::string told; // UTF-8, as the notifier takes it
    } cases[] = {
        {"French, the file cut after it", preferencesFile(2, "\t<m_Language>Francais</m_Language>\n", false), french},
        {"French, a garbled value after it",
         preferencesFile(2, "\t<m_Language>Francais</m_Language>\n"
                            "\t<m_SolarRessourceModel>one</m_SolarRessourceModel>\n"),
         french},
        {"French, the header garbled",
         "<?xml version=\"1.0\"?>\n<boost_serialization signature=\"nonsense\">\n"
         "\t<m_Language>Francais</m_Language>\n",
         french},
        {"English", preferencesFile(2, "\t<m_Language>English</m_Language>\n", false), english},
        {"a language the program lacks", preferencesFile(2, "\t<m_Language>Klingon</m_Language>\n", false), english},
        {"no language", preferencesFile(2, "", false), english},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        C_OrventaPreferences::resetInstanceForTests();
        m_Messages.clear();
        boost::filesystem::remove(file() + ".bak");
        TestSupport::writeFile(file(), c.text);
        // Creating the instance is enough to load the file and send the message; no getter is
        // needed.
        C_OrventaPreferences::getInstance();
        // Comparing the whole list checks the exact wording and that nothing else was told.
        EXPECT_EQ(m_Messages, std::vector<std::string>{c.told});
        EXPECT_EQ(I_StringsLocalizer::getCurrentLanguage(), "English") << "the program's language is left as it is";
    }
}

// A preferences file whose texts hold a control character that the texts
// cannot keep (U+0001 as a reference, a raw U+001F, as a damaged file or
// another program writes them) keeps the rule of every file the program
// reads: the character is read as "?" and the designer is told, in the
// language the file names, the file and the characters. The other settings
// are read, nothing is kept aside, and the file written back at once reads
// back equal and without a word.
TEST_F(OrventaPreferences, AControlCharacterIsReadAsAQuestionMarkAndTold)
{
    const LocalizerStateGuard localizerState;
    I_StringsLocalizer::initialize("../Data/Tavrell/Language");
    const TestSupport::EnglishAfterwards back;
    I_StringsLocalizer::setLanguage(std::string("English"));
    // Both cases load the same damaged texts and differ only in the language the file names. The
    // message lists the characters found, then each setting's text as it reads after the
    // replacement.
    const struct
    {
        const char* language;
        std::string told; // UTF-8, as the notifier takes it
    } cases[] = {
        {"English", file() + " holds characters that Orventa cannot keep, U+0001, U+001F: its texts hold the letters "
                             "of Western European languages only (Windows-1252) and no control characters. Each is "
                             "shown as \"?\" in \"/data/?pv\", \"http://127.0.0.1:8/?\"; saving the object writes "
                             "\"?\" in its place."},
        {"Francais", file() + " contient des caract\xC3\xA8res qu'Orventa ne peut pas garder, U+0001, U+001F\xC2\xA0: "
                              "ses textes ne contiennent que les lettres des langues d'Europe de l'Ouest "
                              "(Windows-1252) et aucun caract\xC3\xA8re de contr\xC3\xB4le. Chacun est "
                              "montr\xC3\xA9 comme \xC2\xAB\xC2\xA0?\xC2\xA0\xC2\xBB dans "
                              "\xC2\xAB\xC2\xA0/data/?pv\xC2\xA0\xC2\xBB, "
                              "\xC2\xAB\xC2\xA0http://127.0.0.1:8/?\xC2\xA0\xC2\xBB\xC2\xA0; enregistrer l'objet "
                              "\xC3\xA9" "crit \xC2\xAB\xC2\xA0?\xC2\xA0\xC2\xBB \xC3\xA0 sa place."},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.language);
        C_OrventaPreferences::resetInstanceForTests();
        m_Messages.clear();
        // The two forms reach the reader differently: &#1; is plain text until the reference is
        // resolved, while \x1F is the byte itself in the file.
        const std::string elements = std::string("\t<m_Language>") + c.language +
                                     "</m_Language>\n"
                                     "\t<m_SolarRessourceModel>1</m_SolarRessourceModel>\n"
                                     "\t<m_UserDataBasePath>/data/&#1;pv</m_UserDataBasePath>\n"
                                     "\t<m_ShowSplashScreenOnStartup>0</m_ShowSplashScreenOnStartup>\n"
                                     "\t<m_DBServerUrl>http://127.0.0.1:8/\x1F</m_DBServerUrl>\n";
        TestSupport::writeFile(file(), preferencesFile(2, elements));
        EXPECT_EQ(C_OrventaPreferences::getUserDataBasePath(), "/data/?pv");
        EXPECT_EQ(C_OrventaPreferences::getDBServerUrl(), "http://127.0.0.1:8/?");
        EXPECT_EQ(C_OrventaPreferences::getLanguage(), c.language);
        EXPECT_EQ(C_OrventaPreferences::getSolarRessourceModel(), 1);
        // One message covers both characters and both settings.
        EXPECT_EQ(m_Messages, std::vector<std::string>{c.told});
        // Unlike a file with a missing or refused value, this one counts as readable, so no backup
        // is made.
        EXPECT_FALSE(boost::filesystem::exists(file() + ".bak"));

        // Written back at once: read again, the same settings, nothing told.
        C_OrventaPreferences::resetInstanceForTests();
        // Otherwise the message from the first load would still be in the list and the check below
        // would fail.
        m_Messages.clear();
        EXPECT_EQ(C_OrventaPreferences::getUserDataBasePath(), "/data/?pv");
        EXPECT_EQ(C_OrventaPreferences::getDBServerUrl(), "http://127.0.0.1:8/?");
        // The rewritten file holds ordinary question marks, so the second load finds nothing to
        // replace.
        EXPECT_TRUE(m_Messages.empty());
        // In the second case the stored setting is Francais while the localizer stays in English:
        // loading the preferences does not switch the program's language.
        EXPECT_EQ(I_StringsLocalizer::getCurrentLanguage(), "English") << "the program's language is left as it is";
    }
}
