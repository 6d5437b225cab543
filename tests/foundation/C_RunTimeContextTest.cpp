/*
 * Checks where the program finds its current, executable and user directories, and how the
 * preferences derive their folder and file from the user directory. The environment and the
 * working directory steer the code under test, and the results come back through return values and
 * through public statics. These belong to the whole process, so scoped guards and a final change
 * of directory keep one test from disturbing the next. Failures are compared by their exact
 * message.
 */
#include "foundation/C_ApplicationPreferences.h"
#include "foundation/C_RunTimeContext.h"
#include "foundation/C_ZarkelException.h"

#include "support/TestSupport.h"

#include <boost/filesystem.hpp>
#include <gtest/gtest.h>

#include <functional>

namespace
{
namespace fs = boost::filesystem;
using TestSupport::ScopedEnvironment;
using TestSupport::TemporaryDirectory;

// Turns a throw into a string to compare, so a missing exception shows up as a readable mismatch.
// Exceptions of other types pass through to the test framework.
std::string messageOf(const std::function<void()>& action)
{
    try
    {
        action();
    }
    catch (const C_ZarkelException& e)
    {
        return e.what();
    }
    return "no exception";
}

// A home folder of our own: the real Documents folder is never touched.
class PrivateHome
{
public:
    PrivateHome()
        : m_Home("HOME", m_Folder.path()), m_Config("XDG_CONFIG_HOME", m_Folder.file(".config")),
          m_Documents("XDG_DOCUMENTS_DIR", m_Folder.file("Docs"))
    {
    }
    // Only builds the path. The folder does not exist until the code under test creates it, which
    // the tests rely on.
    std::string documents() const { return m_Folder.file("Docs"); }
    const TemporaryDirectory& folder() const { return m_Folder; }

private:
    // Must stay the first member: the guards below take their values from its path while they are
    // being constructed. Being first, it is also destroyed last, after the guards.
    TemporaryDirectory m_Folder;
    ScopedEnvironment m_Home;
    ScopedEnvironment m_Config;
    ScopedEnvironment m_Documents;
};

// The three overrides do nothing, so constructing an object shows only what the base constructors
// do to the statics and the folders.
class TestPreferences : public C_ApplicationPreferences
{
public:
    using C_ApplicationPreferences::C_ApplicationPreferences;
    void setDefaults() override {}
    void load() override {}
    void save() override {}
};

// Puts the preferences statics back after a test.
class SavedPreferencePaths
{
public:
    SavedPreferencePaths()
        : m_Name(C_ApplicationPreferences::ms_ApplicationName), m_Build(C_ApplicationPreferences::ms_ApplicationBuildCode),
          m_Path(C_ApplicationPreferences::ms_ApplicationPreferencePath),
          m_File(C_ApplicationPreferences::ms_ApplicationPreferenceFilePath)
    {
    }
    // Runs however the test body ends, so a failed assertion or an exception does not leak changed
    // statics into later tests.
    ~SavedPreferencePaths()
    {
        C_ApplicationPreferences::ms_ApplicationName = m_Name;
        C_ApplicationPreferences::ms_ApplicationBuildCode = m_Build;
        C_ApplicationPreferences::ms_ApplicationPreferencePath = m_Path;
        C_ApplicationPreferences::ms_ApplicationPreferenceFilePath = m_File;
    }

private:
    std::string m_Name, m_Build, m_Path, m_File;
};
} // namespace

TEST(RunTimeContext, CurrentDirectoryIsReadOnEveryCall)
{
    const std::string before = C_RunTimeContext::getCurrentDirectory();
    EXPECT_EQ(before, fs::current_path().string());
    TemporaryDirectory folder;
    fs::create_directory(folder.file("gone"));
    fs::current_path(folder.file("gone"));
    // Both sides are made canonical because the temporary folder may be reached through a symbolic
    // link, while the system reports the resolved path.
    EXPECT_EQ(fs::canonical(C_RunTimeContext::getCurrentDirectory()), fs::canonical(folder.file("gone")));

    // A current directory that no longer exists cannot be read.
    fs::remove(folder.file("gone"));
    EXPECT_EQ(messageOf([] { C_RunTimeContext::getCurrentDirectory(); }), "\nError while reading current path");
    // A failed read leaves the static empty, not holding the directory from the earlier successful
    // call.
    EXPECT_EQ(C_RunTimeContext::m_CurrentDirectory, "");
    // The process still stands in a removed folder here, so it has to go back to a real one before
    // other tests use relative paths.
    fs::current_path(before);
}

TEST(RunTimeContext, ExecutablePathIsReadOnce)
{
    const std::string& first = C_RunTimeContext::getExecutableDirectory();
    // The returned path ends with the program's own file name, in spite of the method's name.
    EXPECT_EQ(fs::path(first).filename().string(), "test_foundation");
    EXPECT_TRUE(fs::path(first).is_absolute());
    const std::string& second = C_RunTimeContext::getExecutableDirectory();
    // Equal addresses show that both calls return a reference to one stored string, not two
    // strings that happen to match.
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(first, second);
}

TEST(RunTimeContext, UserDirectoryIsTheDocumentsFolderCreatedWhenMissing)
{
    PrivateHome home;
    EXPECT_FALSE(fs::exists(home.documents()));
    EXPECT_EQ(C_RunTimeContext::getUserDirectory(), home.documents());
    EXPECT_TRUE(fs::is_directory(home.documents()));
    {
        ScopedEnvironment noXdg("XDG_DOCUMENTS_DIR", "");
        // Without a usable XDG_DOCUMENTS_DIR the answer falls back to Documents under HOME, and
        // that folder is created too.
        EXPECT_EQ(C_RunTimeContext::getUserDirectory(), home.folder().file("Documents"));
        EXPECT_TRUE(fs::is_directory(home.folder().file("Documents")));

        // Added while noXdg is still in force, so neither source of the path is left and the call
        // has to throw.
        ScopedEnvironment noHome("HOME", "");
        EXPECT_EQ(messageOf([] { C_RunTimeContext::getUserDirectory(); }),
                  "\nError while reading current user Documents path");
        // As with the current directory, the value from the last successful call is not kept after
        // a failure.
        EXPECT_EQ(C_RunTimeContext::m_UserDirectory, "");
    }
}

TEST(ApplicationPreferences, PathsAreInTheApplicationFolderUnderDocuments)
{
    // Declared before the objects that change the statics, so it is destroyed after them and its
    // restoring has the last word.
    SavedPreferencePaths saved;
    PrivateHome home;
    {
        // Construction alone fills the four statics and creates the application folder; no other
        // call is needed.
        TestPreferences preferences("Orventa", "2.4.1");
        EXPECT_EQ(C_ApplicationPreferences::ms_ApplicationName, "Orventa");
        EXPECT_EQ(C_ApplicationPreferences::ms_ApplicationBuildCode, "2.4.1");
        EXPECT_EQ(C_ApplicationPreferences::ms_ApplicationPreferencePath, home.documents() + "/Orventa");
        EXPECT_EQ(C_ApplicationPreferences::ms_ApplicationPreferenceFilePath,
                  home.documents() + "/Orventa/Preferences.xml");
        EXPECT_EQ(C_ApplicationPreferences::getApplicationPreferencePath(), home.documents() + "/Orventa");
        EXPECT_TRUE(fs::is_directory(home.documents() + "/Orventa"));
    }

    // An existing folder is left as it is; a Documents folder given with a
    // trailing separator gets no doubled one.
    TestSupport::writeFile(home.documents() + "/Orventa/Preferences.xml", "kept");
    // Overrides the value set by PrivateHome for the rest of the test.
    ScopedEnvironment slash("XDG_DOCUMENTS_DIR", home.documents() + "/");
    TestPreferences again("Orventa", "2.4.2");
    EXPECT_EQ(C_ApplicationPreferences::ms_ApplicationPreferenceFilePath,
              home.documents() + "/Orventa/Preferences.xml");
    EXPECT_EQ(TestSupport::readFile(home.documents() + "/Orventa/Preferences.xml"), "kept");
}

TEST(ApplicationPreferences, DefaultConstructionTouchesNothingAndMissingDocumentsThrow)
{
    SavedPreferencePaths saved;
    // A marker value: a default constructor that wrote to the statics would replace it.
    C_ApplicationPreferences::ms_ApplicationName = "unchanged";
    TestPreferences untouched;
    EXPECT_EQ(C_ApplicationPreferences::ms_ApplicationName, "unchanged");

    PrivateHome home;
    ScopedEnvironment noXdg("XDG_DOCUMENTS_DIR", "");
    ScopedEnvironment noHome("HOME", "");
    // The exception comes out of the constructor itself, so the construction has to happen inside
    // the action.
    EXPECT_EQ(messageOf([] { TestPreferences preferences("Orventa", "1"); }),
              "\nError while reading current user Documents path");
}
