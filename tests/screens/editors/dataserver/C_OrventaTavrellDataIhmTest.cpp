// The data-server dialog driven through its widgets, against servers started
// on 127.0.0.1 by the tests (https with a self-signed test certificate).

#include "screens/editors/dataserver/C_OrventaTavrellDataIhm.h"

#include "BundleSamples.h"
#include "DataServerTestSupport.h"
#include "catalogue/C_OrventaPreferences.h"
#include "foundation/C_ApplicationPreferences.h"
#include "foundation/widgets/CustomLabels.h"
#include "foundation/widgets/FltkTestSupport.h"
#include "model/pv/C_Inverter.h"
#include "model/pv/C_PVModule.h"
#include "model/solar/C_MeteoStation.h"
#include "model/solar/C_PVSite.h"
#include "platform/Platform.h"
#include "support/BundleLimits.h"
#include "support/LabelFit.h"
#include "support/LocalHttpServer.h"
#include "support/PreferencesAfterwards.h"
#include "support/Screenshot.h"
#include "support/ScriptedUserDialogs.h"
#include "support/TestCertificate.h"
#include "support/TestSupport.h"

#include <FL/Fl.H>

#include <boost/filesystem.hpp>
#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <string>
#include <vector>

using DataServerTest::bundleBytes;
using DataServerTest::bundleSummary;
using TestSupport::LocalHttpServer;
using TestSupport::TemporaryDirectory;
namespace fs = boost::filesystem;

namespace
{
// Path of the login request, sent after the server's address. Tests give it a reply of its own
// with setReply, so that one server can answer the login here and the bundle files elsewhere, or
// with its default reply.
const std::string ACCOUNT_PATH = "/gestion/account.php";
// Compared both with getVersionPath() and with the request line a server received. The platform in
// the query is a fixed text, so the expected value is the same wherever the tests run.
const std::string VERSION_TARGET = "/gestion/version.php?plateforme=WIN32";
// "Basic " + base64 of "jean:s3cret"
const std::string AUTHORIZATION = "Basic amVhbjpzM2NyZXQ=";

// Builds the seven lines of an account answer. The first is the database's name, where "none"
// means that there is none; the second is shown in parentheses after it, so "Europe" and "2009"
// become "Europe (2009)"; the fourth is the list of bundle pairs. The lines "free" are filler that
// no test looks at.
std::string loginAnswer(const std::string& name, const std::string& detail, const std::string& bundles)
{
    // No line feed ends the last line, and that matters: one more would make an eighth, empty
    // line, and the "malformed" case of LoginAnswers relies on the dialog rejecting exactly that.
    return name + "\n" + detail + "\nfree\n" + bundles + "\nfree\nfree\nfree";
}

// Everything the dialog touches outside itself, set for one test and put back.
class DataServerDialogTest : public ::testing::Test
{
protected:
    // Members are initialised in the order of their declaration, not of this list, so
    // m_Certificate has to stay declared before m_Authority, which is given the certificate's
    // file.
    DataServerDialogTest()
        : m_Authority(m_Certificate.certificateFile()), m_Timeouts(3000, 3000, 3000)
    {
        // As the program does at start-up: the tab titles' label type.
        init_custom_labels();
        // Installations write below this folder, so each test starts from an empty database of its
        // own and can compare the folder's whole content.
        C_OrventaPreferences::setUserDataBasePath(m_DataBase.path());
        // Takes the place of the system's opener: a test sees in m_Opened what would have been
        // opened, and no browser starts. Returning true reports a successful opening. The lambda
        // holds this fixture's address, so it must not stay set after the fixture is gone.
        Platform::setDocumentOpener([this](const std::string& target) {
            m_Opened.push_back(target);
            return true;
        });
    }
    // Runs before the members are destroyed, so the recorder is unhooked while m_Opened still
    // exists.
    ~DataServerDialogTest() override
    {
        // A default-constructed opener replaces the lambda. Without this, a later test that opens
        // a page would call into a destroyed fixture.
        Platform::setDocumentOpener(Platform::DocumentOpener());
    }

    // A dialog whose server is at url (the preferences' address when it is built).
    std::unique_ptr<C_OrventaTavrellDataIhm> makeDialog(const std::string& url)
    {
        // Has to come before the construction, because the dialog takes its address from the
        // preferences at that moment. A later change reaches it through the settings tab, as
        // NewServerUrlIsStoredAtOnce does.
        C_OrventaPreferences::setDBServerUrl(url);
        return std::unique_ptr<C_OrventaTavrellDataIhm>(new C_OrventaTavrellDataIhm());
    }

    // Goes through the widgets, as a user would, but runs the button's callback directly. It
    // therefore also works on a hidden window and when the login button is hidden, which
    // LogoutAndAnotherLoginKeepWhatThePartsSay uses to log in twice in a row. The login is
    // finished when this returns, so callers check its result at once.
    static void logIn(C_OrventaTavrellDataIhm& dialog, const std::string& user, const std::string& password)
    {
        dialog.getUserIdInput()->value(user.c_str());
        dialog.getPasswordInput()->value(password.c_str());
        dialog.getLoginButton()->do_callback();
    }

    // Logs in as the test user and presses Install; what the dialog printed meanwhile.
    static std::string logInAndInstall(C_OrventaTavrellDataIhm& dialog)
    {
        // The capture starts before the login because refused pairs are printed while the
        // account's list is read, and failed downloads during the installation; the returned text
        // holds both. Google Test allows one capture of the standard output at a time, so a caller
        // must not have one open.
        testing::internal::CaptureStdout();
        logIn(dialog, "jean", "s3cret");
        // Pressed whatever the login gave. Tests that need a successful login check the state
        // afterwards.
        dialog.getInstallButton()->do_callback();
        return testing::internal::GetCapturedStdout();
    }

    // Which widgets of the login tab are shown, and whether the inputs take input.
    static std::string loginTabState(const C_OrventaTavrellDataIhm& d)
    {
        std::string state;
        // The order of this table is the order of the words in the result, so the expected strings
        // below depend on it. "no-server" comes first, which lets tests write that state as
        // "no-server " followed by LOGGED_OUT.
        const std::pair<const char*, Fl_Widget*> widgets[] = {
            {"no-server ", d.getNoServerMessage()},
            {"bad-password ", d.getBadPasswordMessage()}, {"connection-failed ", d.getConnectionFailedMessage()},
            {"login ", d.getLoginButton()},               {"logout ", d.getLogoutButton()},
            {"no-account ", d.getNoAccountLink()},        {"database ", d.getDatabaseLine()},
            {"install ", d.getInstallButton()},           {"installed ", d.getInstallSuccessMessage()},
        };
        // visible() reads the widget's own flag and ignores its parents, so the state can be read
        // while the dialog is hidden or another tab is in front.
        for (const auto& widget : widgets)
            if (widget.second->visible())
                state += widget.first;
        // "inputs-on" needs both inputs active; one inactive input is enough for "inputs-off".
        state += d.getUserIdInput()->active() && d.getPasswordInput()->active() ? "inputs-on" : "inputs-off";
        // Adds words that none of the expected strings contains, so a dialog that switches just
        // one of the two inputs fails the comparison instead of passing as "inputs-off".
        if (d.getUserIdInput()->active() != d.getPasswordInput()->active())
            state += " inputs-differ";
        return state;
    }

    // Names directly inside one category folder of the test's database, without their contents.
    // Being a set, it does not depend on the order in which the file system lists them.
    std::set<std::string> folderNames(const std::string& category) const
    {
        std::set<std::string> names;
        const fs::path folder = fs::path(m_DataBase.path()) / category;
        // Iterating over a folder that does not exist would throw, so a missing folder gives the
        // same empty set as an empty one. Where the difference matters, tests call fs::exists or
        // compare treeContents.
        if (fs::exists(folder))
            for (const fs::directory_entry& entry : fs::directory_iterator(folder))
                names.insert(entry.path().filename().string());
        return names;
    }

    // The server address the dialog stores at once, in memory and in the file.
    const TestSupport::PreferencesAfterwards m_Preferences;
    // Root of the user's database for this test, with one subfolder for each category, such as
    // "Modules" or "Inverters".
    TemporaryDirectory m_DataBase;
    // Used by the https servers of the tests. Its file goes to m_Authority, which makes logins to
    // those servers succeed; a server with another certificate is refused, as
    // ARefusedCertificateIsNamedWithItsReason shows.
    TestSupport::TestCertificate m_Certificate;
    DataServerTest::TrustedAuthority m_Authority;
    // Limits for tests that set none themselves. A test that provokes a stall or a slow answer
    // declares its own object, which goes out of scope before this one does.
    DataServerTest::ShortTimeouts m_Timeouts;
    // Collects the dialog's alerts in m_Alerts instead of waiting for a user. Tests with several
    // cases on one fixture clear the list before each case that counts them.
    TestSupport::ScriptedUserDialogs m_Dialogs;
    // Targets given to the document opener, in the order of the calls. It grows over the whole
    // test, so loops clear it for each case.
    std::vector<std::string> m_Opened;
};

// These constants are complete results of loginTabState. A comparison therefore also proves that
// the widgets not named, such as an error message, are hidden.
const char* const LOGGED_OUT = "login no-account inputs-on";
const char* const NO_DATABASE = "logout database inputs-off";
const char* const DATABASE_AVAILABLE = "logout database install inputs-off";
// After an installation the success message stands alone: the database line and the Install button
// are both gone, while the user remains logged in.
const char* const INSTALLED = "logout installed inputs-off";
} // namespace

// Checks the dialog as built, before it is shown or has talked to a server: positions, labels,
// colours, address and categories. It then shows the window for the two pictures. The host name
// ends in ".invalid", which is reserved and never resolves.
TEST_F(DataServerDialogTest, BuildsItsWindowHiddenAndLoggedOut)
{
    const auto dialog = makeDialog("https://data.example.invalid");
    const int W = 450;
    const int H = 300;
    // One widget with its expected rectangle. key is the string its label must come from, or null
    // when the label is checked elsewhere or has no key.
    struct Case
    {
        const char* name;
        Fl_Widget* widget;
        int x, y, w, h;
        const char* key;
    };
    C_OrventaTavrellDataIhm& d = *dialog;
    // Most rectangles follow from the window's size. The Close button, for example, starts at 450
    // - 90 = 360 and 300 - 40 = 260 and is 80 wide, which leaves 10 pixels to the right edge.
    // Login and Logout share one rectangle, and the messages and the no-account link overlap
    // others too, so the dialog must show them in turn, which loginTabState checks.
    const Case cases[] = {
        {"tabs", d.getTabs(), 0, 0, W, H - 50, nullptr},
        {"login tab", d.getLoginTab(), 0, 25, W, H - 25, "LABEL_TAVRELL_LOGIN"},
        {"settings tab", d.getSettingsTab(), 0, 25, W, H - 25, "LABEL_TAVRELL_SETTINGS"},
        {"close", d.getCloseButton(), W - 90, H - 40, 80, 30, "LABEL_CLOSE_ACTION"},
        {"user id", d.getUserIdInput(), 100, 50, W - 110, 25, "LABEL_TAVRELL_LOGIN_ID"},
        {"password", d.getPasswordInput(), 100, 80, W - 110, 25, "LABEL_TAVRELL_LOGIN_PASS"},
        {"bad password", d.getBadPasswordMessage(), 100, 110, 220, 20, "LABEL_TAVRELL_BAD_PASSWORD"},
        {"connection failed", d.getConnectionFailedMessage(), 10, 110, 300, 20, "LABEL_TAVRELL_CONNECTION_FAILED"},
        {"login", d.getLoginButton(), W - 120, 110, 110, 30, "LABEL_TAVRELL_LOGIN_ACTION"},
        {"logout", d.getLogoutButton(), W - 120, 110, 110, 30, "LABEL_TAVRELL_LOGOUT_ACTION"},
        {"no account", d.getNoAccountLink(), 10, 180, W - 20, 40, "LABEL_TAVRELL_NO_ACCOUNT_YET"},
        {"database line", d.getDatabaseLine(), 20, 185, 300, 20, nullptr},
        {"install", d.getInstallButton(), W - 120, 180, 110, 30, "LABEL_TAVRELL_DB_INSTALL"},
        {"installed", d.getInstallSuccessMessage(), 10, 180, W - 20, 40, "LABEL_TAVRELL_DB_INSTALL_SUCCESS"},
        {"warning", d.getSettingsWarning(), 50, 50, W - 50, 25, "LABEL_TAVRELL_SETTINGS_WARNING"},
        {"server URL", d.getServerUrlInput(), 50, 180, W - 100, 25, "LABEL_TAVRELL_DB_SERVER_URL"},
        {"OK", d.getApplyServerUrlButton(), W - 45, 180, 40, 25, nullptr},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(c.widget->x(), c.x) << c.name;
        EXPECT_EQ(c.widget->y(), c.y) << c.name;
        EXPECT_EQ(c.widget->w(), c.w) << c.name;
        EXPECT_EQ(c.widget->h(), c.h) << c.name;
        // The tabs, the database line and the OK button carry no key. The database line gets its
        // text from the account's answer, and the OK button's fixed text is checked after the
        // loop.
        if (c.key != nullptr)
        {
            // Compares the characters. label() returns a C pointer, so comparing two pointers
            // would test addresses instead.
            EXPECT_STREQ(c.widget->label(), d.getString(c.key).c_str()) << c.name;
        }
    }
    EXPECT_EQ(d.getLabel(), d.getString("LABEL_TAVRELL_SCREEN"));
    EXPECT_STREQ(d.getApplyServerUrlButton()->label(), "OK");
    EXPECT_EQ(d.w(), W);
    EXPECT_EQ(d.h(), H);
    // Centred on the screen: half of the room that the window leaves on each axis, in whole
    // pixels.
    EXPECT_EQ(d.x(), (Fl::w() - W) / 2);
    EXPECT_EQ(d.y(), (Fl::h() - H) / 2);
    // Building the dialog does not open it; the caller decides when to show it.
    EXPECT_FALSE(d.shown());
    EXPECT_EQ(d.getBadPasswordMessage()->labelcolor(), FL_RED);
    EXPECT_EQ(d.getNoAccountLink()->labelcolor(), FL_BLUE);
    EXPECT_EQ(d.getNoAccountLink()->labelfont(), FL_HELVETICA_ITALIC);
    EXPECT_EQ(d.getLoginTab()->image() != nullptr, true);
    EXPECT_EQ(d.getSettingsTab()->image() != nullptr, true);

    EXPECT_EQ(loginTabState(d), LOGGED_OUT);
    EXPECT_EQ(d.getAccount().m_DatabaseName, "none");
    EXPECT_EQ(d.getServerUrl(), "https://data.example.invalid");
    EXPECT_STREQ(d.getServerUrlInput()->value(), "https://data.example.invalid");
    EXPECT_EQ(d.getVersionPath(), VERSION_TARGET);
    // A vector, so the order counts as well as the names. These are the folder names that a
    // bundle's path has to start with, in exactly this spelling.
    EXPECT_EQ(d.getCategories(), (std::vector<std::string>{"Batteries", "Economics", "HVConverters", "Inverters",
                                                           "MeteoStations", "Modules", "Regulators", "Sites"}));

    // A picture needs a window that has been shown and drawn.
    FltkTest::showAndWait(d);
    TestSupport::writeScreenshot(d, "OrventaTavrellDataIhm_LoggedOut");
    // Changing the tab just marks the window for redrawing, so the event loop has to settle before
    // the second picture is taken.
    d.getTabs()->value(d.getSettingsTab());
    FltkTest::settle();
    TestSupport::writeScreenshot(d, "OrventaTavrellDataIhm_Settings");
    d.getCloseButton()->do_callback();
    EXPECT_FALSE(d.shown());
}

// Runs the version check against a server that gives one prepared answer for each case. It covers
// how versions are compared, when the download page is opened and what is printed for answers that
// cannot be used.
TEST_F(DataServerDialogTest, VersionCheckAnswers)
{
    // answer is the server's full HTTP response, open is the flag given to checkForNewVersion, and
    // result, opened and printed are what must come back, go to the document opener and reach the
    // standard output.
    struct Case
    {
        const char* name;
        std::string answer;
        bool open;
        bool result;
        std::vector<std::string> opened;
        std::string printed;
    };
    const std::string page = "https://data.example.invalid/download?v=9.5";
    // An answer is version, notes and page, on exactly three lines. Against "9.4", "9.10" is newer
    // because 10 > 4, although as text it would sort before; the same goes for "10.0". When the
    // page is opened the result is false, although the version is newer. Two lines, or a line feed
    // after the third, make the answer invalid. A connection error prints the body, then the
    // status.
    const Case cases[] = {
        {"newer minor", LocalHttpServer::response(200, "9.5\nnotes\n" + page), false, true, {}, ""},
        {"newer as integers", LocalHttpServer::response(200, "9.10\nnotes\n" + page), false, true, {}, ""},
        {"newer major", LocalHttpServer::response(200, "10.0\nnotes\n" + page), false, true, {}, ""},
        {"same", LocalHttpServer::response(200, "9.4\nnotes\n" + page), false, false, {}, ""},
        {"older", LocalHttpServer::response(200, "9.3\nnotes\n" + page), false, false, {}, ""},
        {"newer, page opened", LocalHttpServer::response(200, "9.5\nnotes\n" + page), true, false, {page}, ""},
        {"same, nothing opened", LocalHttpServer::response(200, "9.4\nnotes\n" + page), true, false, {}, ""},
        {"download page not a web page", LocalHttpServer::response(200, "9.5\nnotes\nfile:///bin/sh"), true, false,
         {}, "Error : the download page is not a web page : file:///bin/sh\n"},
        {"line feed after the third line", LocalHttpServer::response(200, "9.5\nnotes\n" + page + "\n"), false,
         false, {}, "Error : invalid HTTP response \n9.5\nnotes\n" + page + "\n\n"},
        {"two lines", LocalHttpServer::response(200, "9.5\nnotes"), false, false, {},
         "Error : invalid HTTP response \n9.5\nnotes\n"},
        {"not found", LocalHttpServer::response(404, "no page"), false, false, {},
         "Error : connection error\nno page\n404\n"},
        {"empty answer", LocalHttpServer::response(200, ""), false, false, {}, "Error : connection error\n\n200\n"},
    };
    for (const Case& c : cases)
    {
        // A server without a certificate, so plain http: the version check accepts it, while a
        // login refuses it.
        LocalHttpServer server(c.answer);
        const auto dialog = makeDialog(server.url(""));
        m_Opened.clear();
        testing::internal::CaptureStdout();
        // "9.4" stands for the running program's version, against which the server's answer is
        // compared.
        EXPECT_EQ(dialog->checkForNewVersion("9.4", c.open), c.result) << c.name;
        EXPECT_EQ(testing::internal::GetCapturedStdout(), c.printed) << c.name;
        EXPECT_EQ(m_Opened, c.opened) << c.name;
        EXPECT_EQ(server.firstRequestLine(), "GET " + VERSION_TARGET + " HTTP/1.1") << c.name;
        // The check sends no credentials. at(0) throws if no request arrived, which ends the test
        // instead of reading past the end.
        EXPECT_EQ(server.requests().at(0).header("Authorization"), "") << c.name;
        // The check must not disturb the login tab, even when it fails to connect.
        EXPECT_EQ(loginTabState(*dialog), LOGGED_OUT) << c.name;
    }
}

// Without a usable answer the check says that there is no new version, and it says so within a
// bounded time.
TEST_F(DataServerDialogTest, VersionCheckWithoutAServerSaysNoNewVersionAtOnce)
{
    // Shorter than the fixture's limits, because the silent server makes the check wait until one
    // of them expires.
    const DataServerTest::ShortTimeouts timeouts(500, 500, 500);
    // Accepts the connection but sends nothing, so the client's time limit is the only thing that
    // ends the wait.
    LocalHttpServer silent("", true);
    struct Case
    {
        const char* name;
        std::string url;
        std::string printedCode;
    };
    // Three ways of having no answer: nowhere to connect, a port on which nothing listens, and a
    // server that stays mute. Each prints 0 as the status, since no HTTP status was received.
    const Case cases[] = {
        {"no address set", "", "0"},
        {"absent server", "http://127.0.0.1:" + std::to_string(TestSupport::unusedLocalPort()), "0"},
        {"silent server", silent.url(""), "0"},
    };
    for (const Case& c : cases)
    {
        const auto dialog = makeDialog(c.url);
        const auto start = std::chrono::steady_clock::now();
        testing::internal::CaptureStdout();
        EXPECT_FALSE(dialog->checkForNewVersion("9.4", false)) << c.name;
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "Error : connection error\n\n" + c.printedCode + "\n")
            << c.name;
        // Far above the limits of half a second, so a slow machine passes, yet low enough to catch
        // a wait that ignores them. The steady clock is not affected by changes of the system's
        // time.
        EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 5.0) << c.name;
    }
}

// The address and the path are joined as they are. With an address ending in "/" and a path
// beginning with one, the request starts with "//gestion", and the dialog does not tidy it.
TEST_F(DataServerDialogTest, ServerUrlIsUsedAsTyped)
{
    LocalHttpServer server(LocalHttpServer::response(200, "9.4\nx\nhttps://h/"));
    const auto dialog = makeDialog(server.url("/"));
    // The output is captured to keep it out of the test's log; it is not checked here.
    testing::internal::CaptureStdout();
    dialog->checkForNewVersion("9.4", false);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(server.firstRequestLine(), "GET /" + VERSION_TARGET + " HTTP/1.1");
}

// Pressing OK on the settings tab takes the address over in three places: the dialog, the
// preferences in memory and the preferences file.
TEST_F(DataServerDialogTest, NewServerUrlIsStoredAtOnce)
{
    const auto dialog = makeDialog("https://old.example.invalid");
    dialog->getUserIdInput()->value("kept");
    // The blanks around the address are deliberate: they must come back unchanged from all three
    // places.
    dialog->getServerUrlInput()->value(" https://new.example.invalid/base ");
    dialog->getApplyServerUrlButton()->do_callback();
    EXPECT_EQ(dialog->getServerUrl(), " https://new.example.invalid/base ");
    EXPECT_EQ(C_OrventaPreferences::getDBServerUrl(), " https://new.example.invalid/base ");
    // Reads the file itself, since getDBServerUrl() could answer from memory without anything
    // having been written.
    const std::string file = TestSupport::readFile(C_ApplicationPreferences::ms_ApplicationPreferenceFilePath);
    EXPECT_NE(file.find("<m_DBServerUrl> https://new.example.invalid/base </m_DBServerUrl>"), std::string::npos)
        << file;
    EXPECT_TRUE(m_Dialogs.m_Alerts.empty());
    // A new address must not rebuild or empty the login tab.
    EXPECT_STREQ(dialog->getUserIdInput()->value(), "kept");
}

// When the preferences cannot be written, the new address must not take effect in memory either.
// Otherwise the dialog would use one address now and another after a restart.
TEST_F(DataServerDialogTest, ServerUrlThatCannotBeStoredChangesNothing)
{
    const auto dialog = makeDialog("https://old.example.invalid");
    const std::string savedPath = C_ApplicationPreferences::ms_ApplicationPreferenceFilePath;
    TemporaryDirectory folder;
    // An ordinary file named like the folder the preferences should go into. Nothing can be
    // created below a file, so the write fails whatever rights the tests run with, which a
    // read-only folder would not ensure.
    TestSupport::writeFile(folder.file("blocked"), "a file");
    C_ApplicationPreferences::ms_ApplicationPreferenceFilePath = folder.file("blocked/Preferences.xml");
    dialog->getServerUrlInput()->value("https://new.example.invalid");
    dialog->getApplyServerUrlButton()->do_callback();
    // Put back before the checks: the path is static and outlives this test, while the folder it
    // points into belongs to it.
    C_ApplicationPreferences::ms_ApplicationPreferenceFilePath = savedPath;
    // One alert tells the user that nothing was stored; the two addresses below must still be the
    // old ones.
    EXPECT_EQ(m_Dialogs.m_Alerts.size(), 1u);
    EXPECT_EQ(dialog->getServerUrl(), "https://old.example.invalid");
    EXPECT_EQ(C_OrventaPreferences::getDBServerUrl(), "https://old.example.invalid");
}

// The no-account link hands the server's address to the system's opener, which would also open
// local files and programs. So the address has to be http or https before it gets there.
TEST_F(DataServerDialogTest, ServerPageOpensOnlyAWebPage)
{
    struct Case
    {
        std::string url;
        bool opened;
        bool saysNoServer;
    };
    // Two kinds of refusal are told apart. An address that is no web page opens nothing and raises
    // no alert, while an empty or blank one raises the alert that no server is set. Plain http is
    // accepted because no password is involved.
    const Case cases[] = {{"https://data.example.invalid", true, false},
                          {"http://data.example.invalid/x", true, false},
                          {"/usr/share/applications/evil.desktop", false, false},
                          {"file:///bin/sh", false, false},
                          {"", false, true},
                          {"  ", false, true}};
    for (const Case& c : cases)
    {
        // The address is read when the dialog is built, so each case needs a new one.
        const auto dialog = makeDialog(c.url);
        m_Opened.clear();
        m_Dialogs.m_Alerts.clear();
        testing::internal::CaptureStdout();
        dialog->getNoAccountLink()->do_callback();
        testing::internal::GetCapturedStdout();
        EXPECT_EQ(m_Opened, c.opened ? std::vector<std::string>{c.url} : std::vector<std::string>{}) << c.url;
        // Without an address the user is told why nothing opens.
        EXPECT_EQ(m_Dialogs.m_Alerts, c.saysNoServer ? std::vector<std::string>{dialog->getString("LABEL_TAVRELL_NO_SERVER")}
                                                     : std::vector<std::string>{})
            << "[" << c.url << "]";
    }
}

TEST_F(DataServerDialogTest, TheAccountTabSaysFromTheStartThatNoServerIsSet)
{
    // An address made of blanks counts as none, although the settings tab would store it as typed.
    for (const char* url : {"", "  "})
    {
        const auto dialog = makeDialog(url);
        // The message is added to the logged-out tab; the login button and the inputs remain
        // available.
        EXPECT_EQ(loginTabState(*dialog), std::string("no-server ") + LOGGED_OUT) << "[" << url << "]";
        EXPECT_EQ(dialog->getNoServerMessage()->getLabel(), dialog->getString("LABEL_TAVRELL_NO_SERVER"));
    }
    EXPECT_EQ(loginTabState(*makeDialog("https://data.example.invalid")), LOGGED_OUT);

    // The message follows the address of the settings tab.
    const auto dialog = makeDialog("");
    // Setting an address hides the message at once and emptying it brings the message back, on the
    // same dialog. An empty address is stored like any other, hence no alert at the end.
    dialog->getServerUrlInput()->value("https://data.example.invalid");
    dialog->getApplyServerUrlButton()->do_callback();
    EXPECT_EQ(loginTabState(*dialog), LOGGED_OUT);
    dialog->getServerUrlInput()->value("");
    dialog->getApplyServerUrlButton()->do_callback();
    EXPECT_EQ(loginTabState(*dialog), std::string("no-server ") + LOGGED_OUT);
    EXPECT_TRUE(m_Dialogs.m_Alerts.empty());

    // Its text wraps inside its box, in each language.
    const std::string language = I_StringsLocalizer::getCurrentLanguage();
    // A translation can be longer than the original, so the fit is measured in both languages.
    for (const char* shown : {"English", "Francais"})
    {
        // The dialog already exists: changing the language must relabel it in place.
        I_StringsLocalizer::setLanguage(shown);
        Widget<Fl_Box>& message = *dialog->getNoServerMessage();
        EXPECT_EQ(message.getLabel(), dialog->getString("LABEL_TAVRELL_NO_SERVER")) << shown;
        FltkTest::showAndWait(*dialog);
        const auto misfits = TestSupport::findLabelMisfits(*dialog);
        EXPECT_TRUE(misfits.empty()) << TestSupport::describeMisfits(shown, misfits);
        // The message's lower edge may touch the link below it but not cover it.
        EXPECT_LE(message.y() + message.h(), dialog->getNoAccountLink()->y()) << shown;
        TestSupport::writeScreenshot(*dialog, std::string("OrventaTavrellDataIhm_NoServer_") + shown);
    }
    // The language is shared by the whole process, so it has to be put back for the tests that
    // follow.
    I_StringsLocalizer::setLanguage(language);
    dialog->hide();
}

// Each kind of account answer must lead to its own state of the login tab. The cases also check
// the request that was sent, the notification of the owner and what the dialog keeps of the
// account.
TEST_F(DataServerDialogTest, LoginAnswers)
{
    // The silent server's case lasts until a limit expires, so these are shorter than the
    // fixture's.
    const DataServerTest::ShortTimeouts timeouts(1000, 1000, 1000);
    // reply is the raw response and stall makes the server hold the connection open after it.
    // databaseLine is a text, a string key starting with "LABEL_", or empty when the line is not
    // checked.
    struct Case
    {
        const char* name;
        std::string reply;
        bool stall;
        std::string state;
        std::string databaseLine;
        std::string printed;
    };
    // One pair of the bundle list: the path below the user's database, a blank, then the address
    // to fetch it from.
    const std::string bundles = "Modules/eu.modules.bundle https://files.example.invalid/eu.modules.bundle";
    // The valid answer with one line feed too many.
    const std::string eightLines = loginAnswer("Europe", "2009", bundles) + "\n";
    // A readable answer naming "none" and an unreadable one both leave the user logged in without
    // a database. Status 401 alone means a wrong password; another error status, an empty body or
    // silence counts as a failed connection. The invalid-response text has no blank or line feed
    // before the answer here, unlike that of the version check, and the comparison is exact.
    const Case cases[] = {
        {"database", LocalHttpServer::response(200, loginAnswer("Europe", "2009", bundles)), false,
         DATABASE_AVAILABLE, "Europe (2009)", ""},
        {"no database", LocalHttpServer::response(200, loginAnswer("none", "", bundles)), false, NO_DATABASE,
         "LABEL_TAVRELL_NO_DB_AVAILABLE", ""},
        {"malformed", LocalHttpServer::response(200, eightLines), false, NO_DATABASE,
         "LABEL_TAVRELL_NO_DB_AVAILABLE", "Error : invalid HTTP response" + eightLines + "\n"},
        {"wrong password", LocalHttpServer::response(401, "denied"), false, "bad-password login no-account inputs-on",
         "", ""},
        {"server error", LocalHttpServer::response(500, "oops"), false,
         "connection-failed login no-account inputs-on", "", ""},
        {"empty answer", LocalHttpServer::response(200, ""), false, "connection-failed login no-account inputs-on",
         "", ""},
        {"silent server", "", true, "connection-failed login no-account inputs-on", "", ""},
    };
    for (const Case& c : cases)
    {
        // Uses https, since a login over plain http is refused. Paths other than the account's get
        // 404.
        LocalHttpServer server(LocalHttpServer::response(404, ""), m_Certificate);
        server.setReply(ACCOUNT_PATH, LocalHttpServer::Reply{c.reply, c.stall});
        const auto dialog = makeDialog(server.url(""));
        // Takes over the dialog's callback and counts its calls. It also keeps the dialog from
        // being closed by its default handling of the notification.
        FltkTest::CallbackCounter owner;
        owner.attach(dialog.get());
        testing::internal::CaptureStdout();
        logIn(*dialog, "jean", "s3cret");
        EXPECT_EQ(testing::internal::GetCapturedStdout(), c.printed) << c.name;
        EXPECT_EQ(loginTabState(*dialog), c.state) << c.name;
        // The owner is told once for each login attempt, whether it succeeded or not.
        EXPECT_EQ(owner.calls, 1) << c.name;
        // rfind with position 0 looks at the start alone, so this tests for the prefix "LABEL_".
        // Such a value is looked up in the current language, while "Europe (2009)" is used as it
        // is.
        const std::string line = c.databaseLine.rfind("LABEL_", 0) == 0 ? dialog->getString(c.databaseLine)
                                                                        : c.databaseLine;
        if (!line.empty())
        {
            EXPECT_EQ(dialog->getDatabaseLine()->getLabel(), line) << c.name;
        }
        // ASSERT rather than EXPECT, because the next checks read element 0 and must not run
        // without it.
        ASSERT_EQ(server.requests().size(), 1u) << c.name;
        EXPECT_EQ(server.requests()[0].line(), "GET " + ACCOUNT_PATH + " HTTP/1.1") << c.name;
        EXPECT_EQ(server.requests()[0].header("Authorization"), AUTHORIZATION) << c.name;
        EXPECT_TRUE(m_Dialogs.m_Alerts.empty()) << c.name;
        // The bundle list is kept whenever the answer could be read, even with the database
        // "none": both cases hold one file, though just one has a name. The malformed answer and
        // the failures leave the account without files and with the name "none".
        const bool readable = std::string(c.name) == "database" || std::string(c.name) == "no database";
        EXPECT_EQ(dialog->getAccount().m_BundleFiles.size(), readable ? 1u : 0u) << c.name;
        EXPECT_EQ(dialog->getAccount().m_DatabaseName, std::string(c.name) == "database" ? "Europe" : "none")
            << c.name;
    }
}

// The address is checked before connecting, so the password cannot travel in clear.
TEST_F(DataServerDialogTest, PlainHttpServerGetsNoPassword)
{
    // Would answer the login successfully if it were asked, so a missing check would show up as a
    // logged-in state.
    LocalHttpServer server(LocalHttpServer::response(200, loginAnswer("Europe", "2009", "")));
    const auto dialog = makeDialog(server.url(""));
    logIn(*dialog, "jean", "s3cret");
    // No request at all, not just one without the Authorization header.
    EXPECT_TRUE(server.requests().empty());
    ASSERT_EQ(m_Dialogs.m_Alerts.size(), 1u);
    EXPECT_EQ(m_Dialogs.m_Alerts[0], dialog->getString("LABEL_TAVRELL_HTTPS_REQUIRED"));
    // The refusal is told by the alert alone; no message on the tab claims a wrong password or a
    // failed connection.
    EXPECT_EQ(loginTabState(*dialog), LOGGED_OUT);
}

// Calls the parser of the bundle list directly, so no server is needed. The list comes from the
// server and decides which files get written, so a path has to name a bundle of the right kind
// directly inside a known category folder.
TEST_F(DataServerDialogTest, BundleListPairsAreKeptOnlyInsideTheirCategoryFolder)
{
    const auto dialog = makeDialog("https://data.example.invalid");
    const std::string root = m_DataBase.path();
    using Pairs = C_OrventaTavrellDataIhm::BundleFiles;
    struct Case
    {
        const char* name;
        std::string line;
        Pairs expected;
        std::string printed;
    };
    // The list is cut at each single blank. "a  u" gives three fields, an odd count, and the whole
    // list is refused; "a u  v" gives four, the second pair having an empty path that is dropped
    // without a message. A bad pair costs just itself here. Folder names respect case, a name
    // needs something before its suffix, and "Economics" goes with ".eco.bundle". A doubled "/" is
    // reduced to one.
    const Case cases[] = {
        {"empty", "", {}, ""},
        {"two pairs", "Modules/a.modules.bundle https://h/a Inverters/b.inverters.bundle https://h/b?x=1",
         {{root + "/Modules/a.modules.bundle", "https://h/a"}, {root + "/Inverters/b.inverters.bundle", "https://h/b?x=1"}},
         ""},
        {"URL missing", "Modules/a.modules.bundle https://h/a Inverters/b.inverters.bundle", {},
         "Error : Invalid bundles URLs string : Modules/a.modules.bundle https://h/a Inverters/b.inverters.bundle\n"},
        {"no folder, other folder, nested folder",
         "abc.modules.bundle https://h/1 Projects/abc.bundle https://h/2 x/Modules/abc.modules.bundle https://h/3 "
         "Sites/s.sites.bundle https://h/4",
         {{root + "/Sites/s.sites.bundle", "https://h/4"}},
         "Error : bundle refused : abc.modules.bundle\nError : bundle refused : Projects/abc.bundle\n"
         "Error : bundle refused : x/Modules/abc.modules.bundle\n"},
        {"a doubled separator (found by fuzzing)", "Modules//a.modules.bundle https://h/a",
         {{root + "/Modules/a.modules.bundle", "https://h/a"}}, ""},
        {"two blanks, count odd", "Modules/a.modules.bundle  https://h/a", {},
         "Error : Invalid bundles URLs string : Modules/a.modules.bundle  https://h/a\n"},
        {"two blanks, empty path paired", "Modules/a.modules.bundle https://h/a  https://h/b", {{root + "/Modules/a.modules.bundle", "https://h/a"}},
         ""},
        {"names that leave the folder or name it",
         "Modules/.. https://h/1 Modules/. https://h/2 Modules/../Modules/x https://h/3 Modules/a\\b https://h/4 "
         "/Modules/x https://h/5 Modules/ https://h/6 Regulators/r.regulators.bundle https://h/7",
         {{root + "/Regulators/r.regulators.bundle", "https://h/7"}},
         "Error : bundle refused : Modules/..\nError : bundle refused : Modules/.\n"
         "Error : bundle refused : Modules/../Modules/x\nError : bundle refused : Modules/a\\b\n"
         "Error : bundle refused : /Modules/x\nError : bundle refused : Modules/\n"},
        {"names that are no bundle of their folder's kind",
         "Modules/mymodule.module.xml https://h/1 Modules/eu.inverters.bundle https://h/2 Modules/plain.bundle "
         "https://h/3 Modules/.modules.bundle https://h/4 Modules/eu.modules.bundle https://h/5",
         {{root + "/Modules/eu.modules.bundle", "https://h/5"}},
         "Error : bundle refused : Modules/mymodule.module.xml\nError : bundle refused : Modules/eu.inverters.bundle\n"
         "Error : bundle refused : Modules/plain.bundle\nError : bundle refused : Modules/.modules.bundle\n"},
        {"every category",
         "Batteries/a.batteries.bundle https://h/1 Economics/b.eco.bundle https://h/2 "
         "HVConverters/c.hvconverters.bundle https://h/3 Inverters/d.inverters.bundle https://h/4 "
         "MeteoStations/e.meteostations.bundle https://h/5 Modules/f.modules.bundle https://h/6 "
         "Regulators/g.regulators.bundle https://h/7 Sites/h.sites.bundle https://h/8 modules/i.modules.bundle https://h/9",
         {{root + "/Batteries/a.batteries.bundle", "https://h/1"},
          {root + "/Economics/b.eco.bundle", "https://h/2"},
          {root + "/HVConverters/c.hvconverters.bundle", "https://h/3"},
          {root + "/Inverters/d.inverters.bundle", "https://h/4"},
          {root + "/MeteoStations/e.meteostations.bundle", "https://h/5"},
          {root + "/Modules/f.modules.bundle", "https://h/6"},
          {root + "/Regulators/g.regulators.bundle", "https://h/7"},
          {root + "/Sites/h.sites.bundle", "https://h/8"}},
         "Error : bundle refused : modules/i.modules.bundle\n"},
    };
    // One dialog parses all the lines in turn, so a result must not contain pairs of the case
    // before.
    for (const Case& c : cases)
    {
        testing::internal::CaptureStdout();
        EXPECT_EQ(dialog->parseBundleUrls(c.line), c.expected) << c.name;
        EXPECT_EQ(testing::internal::GetCapturedStdout(), c.printed) << c.name;
    }
}

// Follows one dialog through login, closing, showing, logout and a failed second login, to fix
// what each step resets and what it leaves.
TEST_F(DataServerDialogTest, LogoutAndAnotherLoginKeepWhatThePartsSay)
{
    LocalHttpServer server(LocalHttpServer::response(401, "denied"), m_Certificate);
    // Uses the server's own address in the list, so the server has to exist before its reply can
    // be set.
    server.setReply(ACCOUNT_PATH, LocalHttpServer::response(
                                      200, loginAnswer("Europe", "2009",
                                                       "Modules/eu.modules.bundle " + server.url("/eu"))));
    const auto dialog = makeDialog(server.url(""));
    // With an owner attached the dialog stays open after a login.
    FltkTest::CallbackCounter owner;
    owner.attach(dialog.get());
    logIn(*dialog, "jean", "s3cret");
    ASSERT_EQ(loginTabState(*dialog), DATABASE_AVAILABLE);

    // Hidden and shown again: nothing changes.
    FltkTest::showAndWait(*dialog);
    TestSupport::writeScreenshot(*dialog, "OrventaTavrellDataIhm_DatabaseAvailable");
    dialog->getCloseButton()->do_callback();
    // Showing the dialog again must not reset the login or the database line.
    dialog->show();
    EXPECT_EQ(loginTabState(*dialog), DATABASE_AVAILABLE);
    EXPECT_EQ(dialog->getDatabaseLine()->getLabel(), "Europe (2009)");

    dialog->getLogoutButton()->do_callback();
    // One notification for the login and one for the logout; closing and showing again add none.
    EXPECT_EQ(owner.calls, 2);
    EXPECT_EQ(loginTabState(*dialog), LOGGED_OUT);
    EXPECT_EQ(dialog->getAccount().m_DatabaseName, "none");
    // Logging out resets the database's name but leaves the bundle list and the typed credentials
    // in place.
    EXPECT_EQ(dialog->getAccount().m_BundleFiles.size(), 1u);
    EXPECT_STREQ(dialog->getUserIdInput()->value(), "jean");
    EXPECT_STREQ(dialog->getPasswordInput()->value(), "s3cret");

    logIn(*dialog, "jean", "s3cret");
    ASSERT_EQ(loginTabState(*dialog), DATABASE_AVAILABLE);
    // The right password was accepted a moment ago, so the next failure has to replace a logged-in
    // state, not a logged-out one.
    server.setReply(ACCOUNT_PATH, LocalHttpServer::response(401, "denied"));
    logIn(*dialog, "jean", "wrong");
    EXPECT_EQ(loginTabState(*dialog), "bad-password login no-account inputs-on");
    // A failed login does not touch the list kept from the login before it.
    EXPECT_EQ(dialog->getAccount().m_BundleFiles.size(), 1u);
    dialog->hide();
}

// No CallbackCounter is attached here. The notification then gets the dialog's default handling,
// which hides it once the login is over; owners that want it to stay open set a callback of their
// own.
TEST_F(DataServerDialogTest, OwnerNotificationClosesTheDialogUnlessTheOwnerRebindsIt)
{
    LocalHttpServer server(LocalHttpServer::response(200, loginAnswer("none", "", "")), m_Certificate);
    const auto dialog = makeDialog(server.url(""));
    FltkTest::showAndWait(*dialog);
    logIn(*dialog, "jean", "s3cret");
    EXPECT_FALSE(dialog->shown());
    // The login itself was completed before the window closed.
    EXPECT_EQ(loginTabState(*dialog), NO_DATABASE);
}

// Fixed texts follow a change of language. The database line is written when the login is answered
// and keeps the wording of that moment, even when it is a translated sentence as here.
TEST_F(DataServerDialogTest, LanguageChangeRelabelsAllButTheDatabaseLine)
{
    LocalHttpServer server(LocalHttpServer::response(200, loginAnswer("none", "", "")), m_Certificate);
    const auto dialog = makeDialog(server.url(""));
    FltkTest::CallbackCounter owner;
    owner.attach(dialog.get());
    logIn(*dialog, "jean", "s3cret");
    const std::string englishLine = dialog->getDatabaseLine()->getLabel();
    const std::string englishClose = dialog->getCloseButton()->getLabel();
    const std::string language = I_StringsLocalizer::getCurrentLanguage();
    I_StringsLocalizer::setLanguage("Francais");
    // A literal word rather than a look-up, so the test fails if the French strings are not really
    // in use.
    EXPECT_EQ(dialog->getCloseButton()->getLabel(), "Fermer");
    // Guards the check on the database line: the language must have changed for an unchanged line
    // to mean anything.
    EXPECT_NE(dialog->getCloseButton()->getLabel(), englishClose);
    EXPECT_EQ(dialog->getDatabaseLine()->getLabel(), englishLine);
    EXPECT_EQ(dialog->getLabel(), dialog->getString("LABEL_TAVRELL_SCREEN"));
    I_StringsLocalizer::setLanguage(language);
}

// A complete installation from two servers over an older database. It fixes which files are set
// aside, which are written and which server receives the password.
TEST_F(DataServerDialogTest, InstallsTheAccountsBundles)
{
    // The identifiers "2010" and "2009" and the object names let bundleSummary tell a new file
    // from an old one.
    const std::string modules = bundleBytes<C_PVModule>("Europe 2010", 2, "module");
    const std::string inverters = bundleBytes<C_Inverter>("Europe 2010", 1, "inverter");
    const std::string oldModules = bundleBytes<C_PVModule>("Europe 2009", 1, "old module");
    // Answers every path with the inverters. It listens on a port of its own, which is what makes
    // it another origin for the password rule checked below.
    LocalHttpServer files(LocalHttpServer::response(200, inverters), m_Certificate); // another origin
    LocalHttpServer server(LocalHttpServer::response(404, "missing"), m_Certificate);
    server.setReply("/files/eu.modules.bundle", LocalHttpServer::response(200, modules));
    const std::string bundleList = "Modules/eu.modules.bundle " + server.url("/files/eu.modules.bundle") +
                                   " Inverters/eu.inverters.bundle " + files.url("/eu.inverters.bundle");
    server.setReply(ACCOUNT_PATH, LocalHttpServer::response(200, loginAnswer("Europe", "2010", bundleList)));

    // Present before: an older bundle of the same name, one of another name,
    // an old backup; no Batteries folder at all.
    const std::string root = m_DataBase.path();
    fs::create_directories(root + "/Modules");
    TestSupport::writeFile(root + "/Modules/eu.modules.bundle", oldModules);
    TestSupport::writeFile(root + "/Modules/abc.modules.backup", "older backup");
    TestSupport::writeFile(root + "/Modules/abc.modules.bundle", "abc");
    fs::create_directories(root + "/Regulators");
    TestSupport::writeFile(root + "/Regulators/r.regulators.bundle", "r");

    const auto dialog = makeDialog(server.url(""));
    FltkTest::CallbackCounter owner;
    owner.attach(dialog.get());
    logIn(*dialog, "jean", "s3cret");
    ASSERT_EQ(loginTabState(*dialog), DATABASE_AVAILABLE);
    // Returns when the installation is over, so the results can be read straight away.
    dialog->getInstallButton()->do_callback();

    EXPECT_TRUE(m_Dialogs.m_Alerts.empty());
    EXPECT_EQ(loginTabState(*dialog), INSTALLED);
    EXPECT_EQ(owner.calls, 2);
    // Each ".bundle" present before became a ".backup", replacing an older backup of that name:
    // abc.modules.backup now holds "abc", not "older backup". The delivered bundle then took the
    // freed name.
    EXPECT_EQ(folderNames("Modules"),
              (std::set<std::string>{"abc.modules.backup", "eu.modules.backup", "eu.modules.bundle"}));
    EXPECT_EQ(TestSupport::readFile(root + "/Modules/abc.modules.backup"), "abc");
    EXPECT_EQ(bundleSummary<C_PVModule>(root + "/Modules/eu.modules.bundle"), "Europe 2010|module 1|module 2");
    EXPECT_EQ(bundleSummary<C_PVModule>(root + "/Modules/eu.modules.backup"), "Europe 2009|old module 1");
    // There was no Inverters folder, so the installation made it.
    EXPECT_EQ(bundleSummary<C_Inverter>(root + "/Inverters/eu.inverters.bundle"), "Europe 2010|inverter 1");
    // Bundles are set aside in categories the server did not deliver, too: the installed set
    // replaces the previous one as a whole.
    EXPECT_EQ(folderNames("Regulators"), (std::set<std::string>{"r.regulators.backup"}));
    // A category with nothing to set aside and nothing delivered gets no folder.
    EXPECT_FALSE(fs::exists(root + "/Batteries"));

    // The password goes to the server it was given to, not to another host.
    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[1].line(), "GET /files/eu.modules.bundle HTTP/1.1");
    EXPECT_EQ(requests[1].header("Authorization"), AUTHORIZATION);
    // Again ASSERT before reading element 0. The request did arrive, so the missing header is a
    // decision of the client and not of a failed connection.
    ASSERT_EQ(files.requests().size(), 1u);
    EXPECT_EQ(files.requests()[0].header("Authorization"), "");

    FltkTest::showAndWait(*dialog);
    TestSupport::writeScreenshot(*dialog, "OrventaTavrellDataIhm_Installed");
    dialog->hide();
}

// Three downloads fail in three ways, and all of them are reported in a single alert.
TEST_F(DataServerDialogTest, FailedDownloadsAreReportedAndKeepThePreviousBundles)
{
    const std::string modules = bundleBytes<C_PVModule>("Europe 2010", 2, "module");
    const std::string oldModules = bundleBytes<C_PVModule>("Europe 2009", 1, "old module");
    const std::string oldInverters = bundleBytes<C_Inverter>("Europe 2009", 1, "old inverter");
    LocalHttpServer server(LocalHttpServer::response(404, "missing"), m_Certificate);
    // The transfer succeeds but holds just the first 40 bytes of a bundle, so it is the reading of
    // the file that has to notice.
    server.setReply("/files/eu.modules.bundle", LocalHttpServer::response(200, modules.substr(0, 40)));
    // A sound bundle of modules under an inverters name: the content has to match the folder's
    // kind, not just be readable.
    server.setReply("/files/eu.inverters.bundle", LocalHttpServer::response(200, modules));
    server.setReply("/files/sites.sites.bundle", LocalHttpServer::response(404, "missing"));
    const std::string bundleList = "Modules/eu.modules.bundle " + server.url("/files/eu.modules.bundle") +
                                   " Inverters/eu.inverters.bundle " + server.url("/files/eu.inverters.bundle") +
                                   " Sites/sites.sites.bundle " + server.url("/files/sites.sites.bundle");
    server.setReply(ACCOUNT_PATH, LocalHttpServer::response(200, loginAnswer("Europe", "2010", bundleList)));
    const std::string root = m_DataBase.path();
    fs::create_directories(root + "/Modules");
    fs::create_directories(root + "/Inverters");
    TestSupport::writeFile(root + "/Modules/eu.modules.bundle", oldModules);
    TestSupport::writeFile(root + "/Inverters/eu.inverters.bundle", oldInverters);

    // Taken once everything is in place, for the comparison at the end. It covers folders and
    // contents, which a list of names would not.
    const std::set<std::string> before = DataServerTest::treeContents(root);

    const auto dialog = makeDialog(server.url(""));
    FltkTest::CallbackCounter owner;
    owner.attach(dialog.get());
    const std::string printed = logInAndInstall(*dialog);

    ASSERT_EQ(m_Dialogs.m_Alerts.size(), 1u);
    const std::string& alert = m_Dialogs.m_Alerts[0];
    // rfind at position 0 checks that the alert starts with this sentence; the files follow it.
    EXPECT_EQ(alert.rfind(dialog->getString("LABEL_TAVRELL_DB_INSTALL_NOTHING_CHANGED"), 0), 0u) << alert;
    for (const char* file : {"Modules/eu.modules.bundle", "Inverters/eu.inverters.bundle", "Sites/sites.sites.bundle"})
    {
        EXPECT_NE(alert.find(file), std::string::npos) << file;
        EXPECT_NE(printed.find(std::string("Error : bundle not installed : ") + root + "/" + file), std::string::npos)
            << printed;
    }
    // Install is offered again, so the user can retry without logging in again.
    EXPECT_EQ(loginTabState(*dialog), DATABASE_AVAILABLE);
    // The owner is notified after a failed installation as well as after the login.
    EXPECT_EQ(owner.calls, 2);
    // No ".backup" beside it: the old bundle was not renamed, or was given its name back.
    EXPECT_EQ(folderNames("Modules"), (std::set<std::string>{"eu.modules.bundle"}));
    EXPECT_EQ(bundleSummary<C_PVModule>(root + "/Modules/eu.modules.bundle"), "Europe 2009|old module 1");
    EXPECT_EQ(folderNames("Inverters"), (std::set<std::string>{"eu.inverters.bundle"}));
    EXPECT_EQ(bundleSummary<C_Inverter>(root + "/Inverters/eu.inverters.bundle"), "Europe 2009|old inverter 1");
    // An empty set for a missing folder as well; the comparison of the trees below also shows that
    // no Sites folder was made.
    EXPECT_EQ(folderNames("Sites"), (std::set<std::string>{}));
    EXPECT_EQ(DataServerTest::treeContents(root), before);
}

// An installation is all or nothing: whichever way one download fails, the
// user database stays byte for byte as it was (no bundle renamed aside, no
// folder made, no file left), the message names the file and why, and the
// same session installs once the server sends every file whole.
TEST_F(DataServerDialogTest, AFailedDownloadChangesNothingAndSaysWhichFileAndWhy)
{
    const DataServerTest::ShortTimeouts timeouts(3000, 1000, 1000);
    // Small enough to be reached at once: a file of 64 * 1024 bytes is outgrown by the seventeenth
    // piece of 4096, and a redirection to itself ends after a few requests. The real bundles above
    // have to fit within these limits.
    const DataServerTest::SmallLimits limits(2048, 64 * 1024, 3);
    const std::string modules = bundleBytes<C_PVModule>("Europe 2010", 2, "module");
    const std::string inverters = bundleBytes<C_Inverter>("Europe 2010", 1, "inverter");
    const std::string sites = bundleBytes<C_PVSite>("Europe 2010", 1, "site");
    const std::string oldModules = bundleBytes<C_PVModule>("Europe 2009", 1, "old module");
    const std::string oldInverters = bundleBytes<C_Inverter>("Europe 2009", 1, "old inverter");
    const std::string length = std::to_string(inverters.size());
    // Sent under a header that announces the full length, so the client can tell that the rest is
    // missing.
    const std::string halfInverters = inverters.substr(0, inverters.size() / 2);

    // Offers the right bundle over plain http. If the client followed the redirection, the
    // installation would succeed and this server would have a request.
    LocalHttpServer plain(LocalHttpServer::response(200, inverters));
    LocalHttpServer server(LocalHttpServer::response(404, "missing"), m_Certificate);
    server.setReply("/files/eu.modules.bundle", LocalHttpServer::response(200, modules));
    server.setReply("/files/eu.sites.bundle", LocalHttpServer::response(200, sites));
    const std::string invertersTarget = "/files/eu.inverters.bundle";
    const std::string bundleList = "Modules/eu.modules.bundle " + server.url("/files/eu.modules.bundle") +
                                   " Inverters/eu.inverters.bundle " + server.url(invertersTarget) +
                                   " Sites/eu.sites.bundle " + server.url("/files/eu.sites.bundle");
    server.setReply(ACCOUNT_PATH, LocalHttpServer::response(200, loginAnswer("Europe", "2010", bundleList)));

    // Bundles in categories the server delivers and in others, a backup, the
    // user's own file; no "Sites" folder yet.
    const std::string root = m_DataBase.path();
    for (const char* folder : {"Modules", "Inverters", "Regulators", "Batteries"})
        fs::create_directories(root + "/" + folder);
    TestSupport::writeFile(root + "/Modules/eu.modules.bundle", oldModules);
    TestSupport::writeFile(root + "/Modules/eu.modules.backup", "older modules");
    TestSupport::writeFile(root + "/Modules/mine.module.xml", "the user's own module");
    TestSupport::writeFile(root + "/Inverters/eu.inverters.bundle", oldInverters);
    TestSupport::writeFile(root + "/Regulators/r.regulators.bundle", "regulators");
    TestSupport::writeFile(root + "/Batteries/b.batteries.bundle", "batteries");
    // The state that each failing case has to leave untouched, content included.
    const std::set<std::string> before = DataServerTest::treeContents(root);

    const auto dialog = makeDialog(server.url(""));
    FltkTest::CallbackCounter owner;
    owner.attach(dialog.get());
    // What the login prints is not checked here; the capture keeps it out of the log and is closed
    // before the cases open theirs.
    testing::internal::CaptureStdout();
    logIn(*dialog, "jean", "s3cret");
    testing::internal::GetCapturedStdout();
    ASSERT_EQ(loginTabState(*dialog), DATABASE_AVAILABLE);

    struct Case
    {
        const char* name;
        LocalHttpServer::Reply reply;
        std::string reason;
    };
    // The inverters file fails in a different way each time while the modules and sites stay
    // correct. The arguments of streamed are the piece, how often it is sent, the pause in
    // milliseconds and the announced length, with -1 for none. "announced over the cap" sends 4096
    // bytes but announces 1048576, so the length alone has to be enough for the refusal.
    const Case cases[] = {
        {"over the cap", LocalHttpServer::streamed(std::string(4096, 'x'), 1000000, 0, -1),
         dialog->getString("LABEL_TAVRELL_FILE_TOO_LARGE")},
        {"announced over the cap", LocalHttpServer::streamed(std::string(4096, 'a'), 1, 0, 1 << 20),
         dialog->getString("LABEL_TAVRELL_FILE_TOO_LARGE")},
        {"cut by the server",
         LocalHttpServer::Reply{"HTTP/1.1 200 OK\r\nContent-Length: " + length + "\r\nConnection: close\r\n\r\n" +
                                halfInverters},
         dialog->getString("LABEL_TAVRELL_FILE_NO_ANSWER")},
        {"stalled", LocalHttpServer::Reply{"HTTP/1.1 200 OK\r\nContent-Length: " + length + "\r\n\r\n" + halfInverters, true},
         dialog->getString("LABEL_TAVRELL_FILE_TOO_SLOW")},
        {"redirected to plain http", LocalHttpServer::Reply{LocalHttpServer::redirect(plain.url("/eu.inverters.bundle"))},
         dialog->getString("LABEL_TAVRELL_FILE_REDIRECT_REFUSED")},
        {"redirected to a local file", LocalHttpServer::Reply{LocalHttpServer::redirect("file:///etc/passwd")},
         dialog->getString("LABEL_TAVRELL_FILE_REDIRECT_REFUSED")},
        {"redirected without end", LocalHttpServer::Reply{LocalHttpServer::redirect(invertersTarget)},
         dialog->getString("LABEL_TAVRELL_FILE_TOO_MANY_REDIRECTS")},
        {"error status", LocalHttpServer::Reply{LocalHttpServer::response(500, "oops")},
         dialog->getString("LABEL_TAVRELL_FILE_REFUSED_BY_SERVER") + " (500)"},
        {"not a bundle", LocalHttpServer::Reply{LocalHttpServer::response(200, "<html>maintenance</html>")},
         dialog->getString("LABEL_TAVRELL_FILE_NOT_A_BUNDLE")},
        {"a bundle of another kind", LocalHttpServer::Reply{LocalHttpServer::response(200, modules)},
         dialog->getString("LABEL_TAVRELL_FILE_NOT_A_BUNDLE")},
    };
    for (const Case& c : cases)
    {
        // Only this reply changes. The dialog and its login are the same for all the cases, which
        // shows that a failure leaves the session usable.
        server.setReply(invertersTarget, c.reply);
        m_Dialogs.m_Alerts.clear();
        testing::internal::CaptureStdout();
        dialog->getInstallButton()->do_callback();
        const std::string printed = testing::internal::GetCapturedStdout();
        EXPECT_EQ(DataServerTest::treeContents(root), before) << c.name;
        ASSERT_EQ(m_Dialogs.m_Alerts.size(), 1u) << c.name;
        // The exact text: the heading, then one line for the one file that failed. The two files
        // that could be fetched are not mentioned.
        EXPECT_EQ(m_Dialogs.m_Alerts[0], dialog->getString("LABEL_TAVRELL_DB_INSTALL_NOTHING_CHANGED") + "\n" + root +
                                             "/Inverters/eu.inverters.bundle: " + c.reason)
            << c.name;
        EXPECT_NE(printed.find("Error : bundle not installed : " + root + "/Inverters/eu.inverters.bundle"),
                  std::string::npos)
            << c.name << ": " << printed;
        EXPECT_EQ(loginTabState(*dialog), DATABASE_AVAILABLE) << c.name;
    }
    // The password never went in clear.
    EXPECT_TRUE(plain.requests().empty());

    // Without a restart, the next installation with every file whole goes through.
    server.setReply(invertersTarget, LocalHttpServer::response(200, inverters));
    m_Dialogs.m_Alerts.clear();
    dialog->getInstallButton()->do_callback();
    EXPECT_TRUE(m_Dialogs.m_Alerts.empty());
    EXPECT_EQ(loginTabState(*dialog), INSTALLED);
    // treeContents lists a folder as "name/" and a file as "path=content". Each bundle present
    // before is now a backup, and the old modules replaced the text "older modules". The user's
    // own module is as it was, and the Sites folder exists because something was delivered into
    // it.
    EXPECT_EQ(DataServerTest::treeContents(root),
              (std::set<std::string>{"Modules/", "Modules/eu.modules.bundle=" + modules,
                                     "Modules/eu.modules.backup=" + oldModules,
                                     "Modules/mine.module.xml=the user's own module", "Inverters/",
                                     "Inverters/eu.inverters.bundle=" + inverters,
                                     "Inverters/eu.inverters.backup=" + oldInverters, "Regulators/",
                                     "Regulators/r.regulators.backup=regulators", "Batteries/",
                                     "Batteries/b.batteries.backup=batteries", "Sites/",
                                     "Sites/eu.sites.bundle=" + sites}));
}

// An empty address is not an https address either, so the missing server has to be looked for
// first. Otherwise the user would be told to use https when nothing is set.
TEST_F(DataServerDialogTest, NoServerSetIsSaidPlainly)
{
    for (const char* url : {"", "  "})
    {
        const auto dialog = makeDialog(url);
        m_Dialogs.m_Alerts.clear();
        logIn(*dialog, "jean", "s3cret");
        ASSERT_EQ(m_Dialogs.m_Alerts.size(), 1u) << "[" << url << "]";
        EXPECT_EQ(m_Dialogs.m_Alerts[0], dialog->getString("LABEL_TAVRELL_NO_SERVER"));
        // Also makes sure that the two messages have different texts, without which the check
        // above could not tell them apart.
        EXPECT_NE(m_Dialogs.m_Alerts[0], dialog->getString("LABEL_TAVRELL_HTTPS_REQUIRED"));
        EXPECT_EQ(loginTabState(*dialog), std::string("no-server ") + LOGGED_OUT);
    }
}

// A login can be stopped by several limits, and the message has to name the one that was reached.
TEST_F(DataServerDialogTest, LoginAnswerLimitsAreNamed)
{
    const DataServerTest::ShortTimeouts timeouts(1000, 1000, 1000);
    // Five redirections are allowed here, which the count of requests below relies on.
    const DataServerTest::SmallLimits limits(2048, 1 << 20, 5);
    LocalHttpServer server(LocalHttpServer::response(404, ""), m_Certificate);
    struct Case
    {
        const char* name;
        LocalHttpServer::Reply reply;
        const char* key;
    };
    // Each answer breaks one rule: too many bytes, a redirection to its own path, a body that
    // never ends, and a plain error, which keeps the general message. The order matters for the
    // check after the loop.
    const Case cases[] = {
        {"answer too long", LocalHttpServer::streamed(std::string(1024, 'x'), 100000, 0, -1),
         "LABEL_TAVRELL_ANSWER_TOO_LARGE"},
        {"redirection loop", LocalHttpServer::Reply{LocalHttpServer::redirect(ACCOUNT_PATH)},
         "LABEL_TAVRELL_TOO_MANY_REDIRECTS"},
        // A byte every tenth of a second, without end: within its limit each time, never done.
        {"answer trickling forever", LocalHttpServer::streamed("z", 1000000, 100, -1),
         "LABEL_TAVRELL_SERVER_TOO_SLOW"},
        {"server error", LocalHttpServer::Reply{LocalHttpServer::response(500, "oops")},
         "LABEL_TAVRELL_CONNECTION_FAILED"},
    };
    // One dialog for all the cases, so each message has to replace the one before it.
    const auto dialog = makeDialog(server.url(""));
    for (const Case& c : cases)
    {
        server.setReply(ACCOUNT_PATH, c.reply);
        // The server's list of requests grows over the cases, so each one counts from here.
        const std::size_t before = server.requests().size();
        logIn(*dialog, "jean", "s3cret");
        EXPECT_EQ(loginTabState(*dialog), "connection-failed login no-account inputs-on") << c.name;
        EXPECT_EQ(dialog->getConnectionFailedMessage()->getLabel(), dialog->getString(c.key)) << c.name;
        // At most the first request and five redirections, 1 + 5 = 6.
        EXPECT_LE(server.requests().size() - before, 6u) << c.name;
    }
    // The message follows the language.
    const std::string language = I_StringsLocalizer::getCurrentLanguage();
    I_StringsLocalizer::setLanguage("Francais");
    // Expects the message of the last case, the server error. Another case put last would need
    // another key here.
    EXPECT_EQ(dialog->getConnectionFailedMessage()->getLabel(), dialog->getString("LABEL_TAVRELL_CONNECTION_FAILED"));
    I_StringsLocalizer::setLanguage(language);
}

// Each limit of a download ends that file's transfer, says which limit in the
// installation's message and leaves the database exactly as it was: the
// previous bundles in place, no backup, no temporary file.
TEST_F(DataServerDialogTest, EachDownloadLimitIsNamedAndLeavesTheDatabaseAsItWas)
{
    const DataServerTest::ShortTimeouts timeouts(3000, 1000, 1000);
    const DataServerTest::SmallLimits limits(2048, 64 * 1024, 5);
    LocalHttpServer server(LocalHttpServer::response(404, ""), m_Certificate);
    // No length is announced, so the client has to count the bytes as they come and stop by
    // itself.
    server.setReply("/files/endless", LocalHttpServer::streamed(std::string(4096, 'x'), 1000000, 0, -1));
    server.setReply("/files/announced", LocalHttpServer::streamed(std::string(4096, 'a'), 1, 0, 1 << 20));
    // One byte every 100 ms: each pause is short, so a limit on the silence between two bytes
    // alone would not end it.
    server.setReply("/files/trickle", LocalHttpServer::streamed("t", 1000000, 100, -1));
    server.setReply("/files/loop", LocalHttpServer::Reply{LocalHttpServer::redirect("/files/loop")});
    // The path in the list, the server's path that misbehaves, and the reason expected in the
    // alert. Each file is in a category of its own.
    const struct
    {
        const char* file;
        const char* target;
        const char* key;
    } cases[] = {
        {"Modules/eu.modules.bundle", "/files/endless", "LABEL_TAVRELL_FILE_TOO_LARGE"},
        {"Inverters/eu.inverters.bundle", "/files/announced", "LABEL_TAVRELL_FILE_TOO_LARGE"},
        {"Batteries/eu.batteries.bundle", "/files/trickle", "LABEL_TAVRELL_FILE_TOO_SLOW"},
        {"Sites/eu.sites.bundle", "/files/loop", "LABEL_TAVRELL_FILE_TOO_MANY_REDIRECTS"},
    };
    std::string bundleList;
    const std::string root = m_DataBase.path();
    for (const auto& c : cases)
    {
        // The blank goes between pairs and not before the first, because one blank too many would
        // shift or spoil the pairing of the list.
        bundleList += std::string(bundleList.empty() ? "" : " ") + c.file + " " + server.url(c.target);
        const fs::path previous = fs::path(root) / c.file;
        fs::create_directories(previous.parent_path());
        // Plain text is enough for the previous files: they have to survive unchanged, not be read
        // as bundles.
        TestSupport::writeFile(previous.string(), std::string("previous ") + c.file);
    }
    server.setReply(ACCOUNT_PATH, LocalHttpServer::response(200, loginAnswer("Europe", "2010", bundleList)));
    const std::set<std::string> before = DataServerTest::treeContents(root);

    const auto dialog = makeDialog(server.url(""));
    logInAndInstall(*dialog);

    ASSERT_EQ(m_Dialogs.m_Alerts.size(), 1u);
    // The lines come in the order of the list, one for each file. A failure therefore does not
    // stop the others from being tried and reported.
    std::string expected = dialog->getString("LABEL_TAVRELL_DB_INSTALL_NOTHING_CHANGED");
    for (const auto& c : cases)
        expected += "\n" + root + "/" + c.file + ": " + dialog->getString(c.key);
    EXPECT_EQ(m_Dialogs.m_Alerts[0], expected);
    EXPECT_EQ(DataServerTest::treeContents(root), before);
    EXPECT_EQ(loginTabState(*dialog), DATABASE_AVAILABLE);
}

// A well-formed bundle with more objects than allowed must be refused for that reason and not as
// something that is no bundle.
TEST_F(DataServerDialogTest, ABundleBeyondItsLimitsIsNamedWithTheLimitAndChangesNothing)
{
    // The second number, 2, is the one to be exceeded, by a bundle of three objects. The first is
    // made very large so that it does not get in the way.
    const TestSupport::ScopedBundleLimits limits(TestSupport::bundleLimitsOf(1 << 30, 2));
    const std::string modules = bundleBytes<C_PVModule>("Europe 2010", 3, "module");
    LocalHttpServer server(LocalHttpServer::response(200, modules), m_Certificate);
    const std::string bundleList = "Modules/eu.modules.bundle " + server.url("/files/eu.modules.bundle");
    server.setReply(ACCOUNT_PATH, LocalHttpServer::response(200, loginAnswer("Europe", "2010", bundleList)));
    const std::string root = m_DataBase.path();
    fs::create_directories(root + "/Modules");
    const std::string previous = bundleBytes<C_PVModule>("Europe 2009", 1, "old module");
    TestSupport::writeFile(root + "/Modules/eu.modules.bundle", previous);
    const std::set<std::string> before = DataServerTest::treeContents(root);

    const auto dialog = makeDialog(server.url(""));
    logInAndInstall(*dialog);

    ASSERT_EQ(m_Dialogs.m_Alerts.size(), 1u);
    const std::string& alert = m_Dialogs.m_Alerts[0];
    // Only the start is fixed. What follows the file's name is the reason, which the next two
    // checks examine.
    EXPECT_EQ(alert.rfind(dialog->getString("LABEL_TAVRELL_DB_INSTALL_NOTHING_CHANGED") + "\n" + root +
                              "/Modules/eu.modules.bundle: ",
                          0),
              0u)
        << alert;
    // The blanks around the digit keep "2010" or a digit inside a path from matching.
    EXPECT_NE(alert.find(" 2 "), std::string::npos) << alert;
    EXPECT_EQ(alert.find(dialog->getString("LABEL_TAVRELL_FILE_NOT_A_BUNDLE")), std::string::npos) << alert;
    EXPECT_EQ(DataServerTest::treeContents(root), before);
    EXPECT_EQ(loginTabState(*dialog), DATABASE_AVAILABLE);
}

// The server proposes a path that exists as the user's own file. Since the name has no bundle
// suffix, the pair is refused at the login and the file is never a target.
TEST_F(DataServerDialogTest, ANameThatIsNoBundleNeverReplacesTheUsersFile)
{
    const std::string modules = bundleBytes<C_PVModule>("Europe 2010", 2, "module");
    LocalHttpServer server(LocalHttpServer::response(200, modules), m_Certificate);
    // The second pair is correct and its file could be fetched, which shows that one refused pair
    // stops the whole installation.
    const std::string bundleList = "Modules/mymodule.module.xml " + server.url("/a") + " Modules/eu.modules.bundle " +
                                   server.url("/b");
    server.setReply(ACCOUNT_PATH, LocalHttpServer::response(200, loginAnswer("Europe", "2010", bundleList)));
    const std::string root = m_DataBase.path();
    fs::create_directories(root + "/Modules");
    TestSupport::writeFile(root + "/Modules/mymodule.module.xml", "the user's own module");

    const auto dialog = makeDialog(server.url(""));
    FltkTest::CallbackCounter owner;
    owner.attach(dialog.get());
    const std::string printed = logInAndInstall(*dialog);

    // Printed while the list was read, which is why logInAndInstall captures from the login on.
    EXPECT_NE(printed.find("Error : bundle refused : Modules/mymodule.module.xml"), std::string::npos) << printed;
    ASSERT_EQ(m_Dialogs.m_Alerts.size(), 1u);
    // The path appears as the server wrote it, without the database's folder in front, unlike the
    // message for a download that failed.
    EXPECT_EQ(m_Dialogs.m_Alerts[0], dialog->getString("LABEL_TAVRELL_DB_INSTALL_NOTHING_CHANGED") +
                                         "\nModules/mymodule.module.xml: " +
                                         dialog->getString("LABEL_TAVRELL_FILE_NOT_A_BUNDLE_NAME"));
    EXPECT_EQ(TestSupport::readFile(root + "/Modules/mymodule.module.xml"), "the user's own module");
    // The refused pair leaves the set incomplete: nothing else was asked for
    // or installed either.
    EXPECT_EQ(folderNames("Modules"), (std::set<std::string>{"mymodule.module.xml"}));
    // The login alone: neither "/a" nor "/b" was requested.
    EXPECT_EQ(server.requests().size(), 1u);
}

// A login or a download through a certificate that fails verification says
// so, with the TLS library's reason, instead of a failed connection or a
// file the server did not send whole.
TEST_F(DataServerDialogTest, ARefusedCertificateIsNamedWithItsReason)
{
    // Made for another host, and vouched for by nobody the client trusts.
    const TestSupport::TestCertificate unknown(TestSupport::TestCertificate::Flaw::OtherHost);
    // Would answer the login successfully, so just the certificate stands in the way.
    LocalHttpServer badServer(LocalHttpServer::response(200, loginAnswer("Europe", "2010", "")), unknown);
    const auto dialog = makeDialog(badServer.url(""));
    testing::internal::CaptureStdout();
    logIn(*dialog, "jean", "s3cret");
    const std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_EQ(loginTabState(*dialog), "connection-failed login no-account inputs-on");
    EXPECT_EQ(dialog->getConnectionFailedMessage()->getLabel(), dialog->getString("LABEL_TAVRELL_CERTIFICATE_REFUSED"));
    // The label gives the translated sentence and the tooltip the library's reason. Only one word
    // of it is looked for, because the full wording belongs to the TLS library.
    EXPECT_NE(dialog->getConnectionFailedMessage()->getTooltip().find("certificate"), std::string::npos)
        << dialog->getConnectionFailedMessage()->getTooltip();
    EXPECT_NE(printed.find("certificate"), std::string::npos) << printed;
    // The message fits its box, in each language.
    const std::string language = I_StringsLocalizer::getCurrentLanguage();
    // The longer certificate message uses the box of the ordinary connection message, so its fit
    // is checked in both languages.
    for (const char* shown : {"English", "Francais"})
    {
        I_StringsLocalizer::setLanguage(shown);
        EXPECT_EQ(dialog->getConnectionFailedMessage()->getLabel(),
                  dialog->getString("LABEL_TAVRELL_CERTIFICATE_REFUSED"));
        FltkTest::showAndWait(*dialog);
        const auto misfits = TestSupport::findLabelMisfits(*dialog);
        EXPECT_TRUE(misfits.empty()) << TestSupport::describeMisfits(shown, misfits);
        TestSupport::writeScreenshot(*dialog, std::string("OrventaTavrellDataIhm_CertificateRefused_") + shown);
    }
    I_StringsLocalizer::setLanguage(language);
    dialog->hide();

    // A bundle from another origin whose certificate fails too.
    LocalHttpServer files(LocalHttpServer::response(200, "bundle"), unknown);
    // The account's server is trusted here, so the login works and the refusal concerns the
    // download alone.
    LocalHttpServer server(LocalHttpServer::response(404, ""), m_Certificate);
    server.setReply(ACCOUNT_PATH, LocalHttpServer::response(
                                      200, loginAnswer("Europe", "2010", "Modules/eu.modules.bundle " + files.url("/eu"))));
    const auto installing = makeDialog(server.url(""));
    logInAndInstall(*installing);
    // Exactly one alert also means that the failed login above raised none; it spoke through the
    // label and the tooltip.
    ASSERT_EQ(m_Dialogs.m_Alerts.size(), 1u);
    const std::string& alert = m_Dialogs.m_Alerts[0];
    const std::string named = m_DataBase.path() + "/Modules/eu.modules.bundle: " +
                              installing->getString("LABEL_TAVRELL_FILE_CERTIFICATE_REFUSED") + " (";
    EXPECT_NE(alert.find(named), std::string::npos) << alert;
    // The search starts after the matched text, so the word has to come from the reason in the
    // parentheses and not from the label itself.
    EXPECT_NE(alert.find("certificate", alert.find(named) + named.size()), std::string::npos) << alert;
}

// A pair of the account's list refused at the login (a name the file system
// cannot take, a plain-http address, a name that is no bundle of its folder)
// makes the installation change nothing, as a failed download does: nothing
// is fetched, no bundle is set aside, and the message names each refused pair
// and why, in the user's language.
TEST_F(DataServerDialogTest, ARefusedPairMakesTheInstallationChangeNothing)
{
    const std::string modules = bundleBytes<C_PVModule>("Europe 2010", 2, "module");
    const std::string stations = bundleBytes<C_MeteoStation>("Europe 2010", 2, "station");
    const std::string inverters = bundleBytes<C_Inverter>("Europe 2010", 1, "inverter");
    // Must stay without requests in all the cases: an http address in the list is refused before
    // anything is sent to it.
    LocalHttpServer plain(LocalHttpServer::response(200, inverters));
    LocalHttpServer server(LocalHttpServer::response(404, "missing"), m_Certificate);
    server.setReply("/modules", LocalHttpServer::response(200, modules));
    server.setReply("/stations", LocalHttpServer::response(200, stations));
    // ".modules.bundle" has 15 characters, so 240 letters go before it to reach 255, the longest
    // name that common file systems take. tooLong has 256.
    const std::string longest = std::string(255 - std::string(".modules.bundle").size(), 'm') + ".modules.bundle";
    const std::string tooLong = "m" + longest;

    const std::string root = m_DataBase.path();
    const std::string oldModules = bundleBytes<C_PVModule>("Europe 2009", 1, "old module");
    const std::string oldInverters = bundleBytes<C_Inverter>("Europe 2009", 1, "old inverter");
    const std::string oldStations = bundleBytes<C_MeteoStation>("Europe 2009", 1, "old station");
    for (const char* folder : {"Modules", "Inverters", "MeteoStations"})
        fs::create_directories(root + "/" + folder);
    TestSupport::writeFile(root + "/Modules/eu.modules.bundle", oldModules);
    TestSupport::writeFile(root + "/Inverters/eu.inverters.bundle", oldInverters);
    TestSupport::writeFile(root + "/MeteoStations/eu.meteostations.bundle", oldStations);
    const std::set<std::string> before = DataServerTest::treeContents(root);

    // path is the text shown before the reason: the refused pair's path as listed, or the whole
    // list when it cannot be paired.
    struct Refused
    {
        std::string path;
        const char* key;
    };
    struct Case
    {
        const char* name;
        std::string list;
        std::vector<Refused> refused;
    };
    // Two pairs that could be installed. They stand beside the bad ones to show that nothing is
    // fetched or replaced for their sake.
    const std::string goodPairs = "Modules/eu.modules.bundle " + server.url("/modules") +
                                  " MeteoStations/eu.meteostations.bundle " + server.url("/stations");
    // In the second case the 255-character name is in the list but not among the refused, so the
    // limit is tested from both sides. Refusals are expected in the order of the list, even when
    // their reasons differ.
    const Case cases[] = {
        {"good bundles beside a plain-http one",
         goodPairs + " Inverters/eu.inverters.bundle " + plain.url("/eu"),
         {{"Inverters/eu.inverters.bundle", "LABEL_TAVRELL_FILE_NOT_SECURE"}}},
        {"a name too long and a plain-http address among good ones",
         "Modules/" + tooLong + " " + server.url("/modules") + " Inverters/eu.inverters.bundle " + plain.url("/eu") +
             " Modules/" + longest + " " + server.url("/modules"),
         {{"Modules/" + tooLong, "LABEL_TAVRELL_FILE_NAME_TOO_LONG"},
          {"Inverters/eu.inverters.bundle", "LABEL_TAVRELL_FILE_NOT_SECURE"}}},
        {"the only pair, a name too long", "Modules/" + tooLong + " " + server.url("/modules"),
         {{"Modules/" + tooLong, "LABEL_TAVRELL_FILE_NAME_TOO_LONG"}}},
        {"the only pair, a plain-http address", "Inverters/eu.inverters.bundle " + plain.url("/eu"),
         {{"Inverters/eu.inverters.bundle", "LABEL_TAVRELL_FILE_NOT_SECURE"}}},
        {"a name that is no bundle of its folder beside a good one",
         goodPairs + " Inverters/eu.modules.bundle " + server.url("/modules"),
         {{"Inverters/eu.modules.bundle", "LABEL_TAVRELL_FILE_NOT_A_BUNDLE_NAME"}}},
        // A list that cannot be paired gives the account no file: installing
        // it would set every bundle aside and put nothing in their place.
        {"a list whose last address is missing", goodPairs + " Inverters/eu.inverters.bundle",
         {{goodPairs + " Inverters/eu.inverters.bundle", "LABEL_TAVRELL_BUNDLE_LIST_UNREADABLE"}}},
    };
    const std::string language = I_StringsLocalizer::getCurrentLanguage();
    for (const char* shown : {"English", "Francais"})
    {
        // Set before the dialog is built and logs in, so the reasons are worded in this language
        // from the start.
        I_StringsLocalizer::setLanguage(shown);
        for (const Case& c : cases)
        {
            const std::string label = std::string(shown) + ", " + c.name;
            server.setReply(ACCOUNT_PATH, LocalHttpServer::response(200, loginAnswer("Europe", "2010", c.list)));
            const auto dialog = makeDialog(server.url(""));
            m_Dialogs.m_Alerts.clear();
            // The server is shared by all the cases, so the requests are counted from here.
            const std::size_t requests = server.requests().size();
            const std::string printed = logInAndInstall(*dialog);

            std::string expected = dialog->getString("LABEL_TAVRELL_DB_INSTALL_NOTHING_CHANGED");
            for (const Refused& refused : c.refused)
            {
                // The file, then why, as the language joins them: French puts a
                // no-break space before the colon.
                const char* const colon = std::string(shown) == "English" ? ": " : "\xA0: ";
                // Built line by line and compared as a whole below. The no-break space is the
                // single byte A0, so the strings being compared are in a one-byte encoding and not
                // in UTF-8.
                expected += "\n" + refused.path + colon + dialog->getString(refused.key);
                // A list that cannot be paired is printed under another heading than a single
                // refused pair.
                const bool wholeList = std::string(refused.key) == "LABEL_TAVRELL_BUNDLE_LIST_UNREADABLE";
                const std::string line = wholeList ? "Error : Invalid bundles URLs string : " : "Error : bundle refused : ";
                EXPECT_NE(printed.find(line + refused.path), std::string::npos)
                    << label << ": " << printed;
            }
            ASSERT_EQ(m_Dialogs.m_Alerts.size(), 1u) << label;
            EXPECT_EQ(m_Dialogs.m_Alerts[0], expected) << label;
            EXPECT_EQ(DataServerTest::treeContents(root), before) << label;
            // The login itself succeeded and Install is still offered; the refusal is told when it
            // is pressed.
            EXPECT_EQ(loginTabState(*dialog), DATABASE_AVAILABLE) << label;
            // The login only: no bundle was asked for, nothing went in clear.
            EXPECT_EQ(server.requests().size(), requests + 1) << label;
            EXPECT_TRUE(plain.requests().empty()) << label;
        }
    }
    I_StringsLocalizer::setLanguage(language);
}

namespace
{
// Watches an installation from the event loop it keeps running: once some
// bytes of the second file have arrived, takes a picture of the dialog and
// presses Cancel.
struct CancelWhenUnderWay
{
    // Keeps a plain pointer: the dialog has to outlive this object, and FLTK is given this
    // object's address, so it must not move or end while the timer is armed.
    explicit CancelWhenUnderWay(C_OrventaTavrellDataIhm* dialog) : m_Dialog(dialog) {}

    C_OrventaTavrellDataIhm* m_Dialog;
    // Set after Cancel was pressed. It stays false if the event loop did not run during the
    // installation or the second file was never seen under way.
    bool m_Pressed = false;
    // What was seen just before cancelling is kept here, because the installation's end changes it
    // before the test can look.
    bool m_Modal = false;
    std::string m_ProgressText;

    // A static function with a data pointer, which is the form FLTK needs for a timer; data is the
    // watcher.
    static void check(void* data)
    {
        auto* self = static_cast<CancelWhenUnderWay*>(data);
        C_OrventaTavrellDataIhm& d = *self->m_Dialog;
        // The progress label is read just while an installation runs, so a text left by something
        // else cannot start the cancelling.
        const std::string label = d.isInstalling() ? d.getInstallProgress()->getLabel() : std::string();
        // Waits for the second file of two and for a progress above zero. Cancelling earlier would
        // not show that a transfer already under way is stopped and the first, complete file is
        // discarded.
        if (label.rfind("2/2", 0) != 0 || d.getInstallProgress()->value() <= 0.0f)
        {
            // An FLTK timer fires once, so it has to be armed again to go on watching, here every
            // 20 ms.
            Fl::repeat_timeout(0.02, &CancelWhenUnderWay::check, data);
            return;
        }
        // Checked from inside the loop, the one moment when the dialog should block the program's
        // other windows.
        self->m_Modal = Fl::modal() == &d;
        self->m_ProgressText = d.getInstallProgress()->getLabel();
        EXPECT_TRUE(d.getCancelButton()->visible());
        // Install and Logout are switched off while files arrive, since the event loop would
        // otherwise let a click start a second installation or end the session in the middle of
        // the first.
        EXPECT_FALSE(d.getInstallButton()->active());
        EXPECT_FALSE(d.getLogoutButton()->active());
        TestSupport::writeScreenshot(d, "OrventaTavrellDataIhm_Installing");
        // Runs inside the installation's own event loop. The test sees the effect when the Install
        // callback returns.
        d.getCancelButton()->do_callback();
        self->m_Pressed = true;
    }
};

} // namespace

// Cancels an installation in the middle of its second file. The screen has to stay alive during
// the transfer, and afterwards both the database and the dialog have to be as before.
TEST_F(DataServerDialogTest, InstallationShowsItsProgressAndCancelLeavesTheDatabaseAsItWas)
{
    // The slow file needs about five seconds in all, so the second value is generous: the transfer
    // must end by the cancelling and not by a time limit.
    const DataServerTest::ShortTimeouts timeouts(5000, 30000, 5000);
    const std::string modules = bundleBytes<C_PVModule>("Europe 2010", 2, "module");
    LocalHttpServer server(LocalHttpServer::response(404, ""), m_Certificate);
    server.setReply("/files/eu.modules.bundle", LocalHttpServer::response(200, modules));
    // 2 MB in 100 pieces, 50 ms apart: five seconds unless cancelled.
    server.setReply("/files/eu.inverters.bundle",
                    LocalHttpServer::streamed(std::string(20000, 'i'), 100, 50, 2000000));
    const std::string bundleList = "Modules/eu.modules.bundle " + server.url("/files/eu.modules.bundle") +
                                   " Inverters/eu.inverters.bundle " + server.url("/files/eu.inverters.bundle");
    server.setReply(ACCOUNT_PATH, LocalHttpServer::response(200, loginAnswer("Europe", "2010", bundleList)));
    const std::string root = m_DataBase.path();
    fs::create_directories(root + "/Modules");
    fs::create_directories(root + "/Inverters");
    // There is a previous bundle and a backup in the folder of the first file, which has fully
    // arrived when Cancel is pressed. Neither may have been touched by then.
    TestSupport::writeFile(root + "/Modules/eu.modules.bundle", bundleBytes<C_PVModule>("Europe 2009", 1, "old"));
    TestSupport::writeFile(root + "/Modules/eu.modules.backup", "older backup");
    TestSupport::writeFile(root + "/Inverters/eu.inverters.bundle", "old inverters");
    TestSupport::writeFile(root + "/Inverters/mine.inverter.xml", "the user's own inverter");
    const std::set<std::string> before = DataServerTest::treeContents(root);

    const auto dialog = makeDialog(server.url(""));
    FltkTest::CallbackCounter owner;
    owner.attach(dialog.get());
    logIn(*dialog, "jean", "s3cret");
    ASSERT_EQ(loginTabState(*dialog), DATABASE_AVAILABLE);
    // The window has to be on screen for the modal check and for the picture.
    FltkTest::showAndWait(*dialog);
    CancelWhenUnderWay watcher(dialog.get());
    // Armed before Install is pressed, because that callback does not return until the
    // installation is over.
    Fl::add_timeout(0.02, &CancelWhenUnderWay::check, &watcher);
    dialog->getInstallButton()->do_callback();
    // The watcher lives on this test's stack. If the installation ended before Cancel was pressed,
    // the timer would still be armed and would later use a destroyed object.
    Fl::remove_timeout(&CancelWhenUnderWay::check, &watcher);

    EXPECT_TRUE(watcher.m_Pressed) << "the event loop ran while the files came";
    EXPECT_TRUE(watcher.m_Modal);
    EXPECT_NE(watcher.m_ProgressText.find("2/2"), std::string::npos) << watcher.m_ProgressText;
    // The total comes from the announced length: 2000000 bytes shown as "2.0 MB", so a megabyte is
    // a million bytes here. Counted in units of 1048576 it would read 1.9.
    EXPECT_NE(watcher.m_ProgressText.find(" / 2.0 MB ("), std::string::npos) << watcher.m_ProgressText;
    EXPECT_EQ(DataServerTest::treeContents(root), before);
    ASSERT_EQ(m_Dialogs.m_Alerts.size(), 1u);
    // The alert is the cancelling message alone, with no list of files: what the user stopped is
    // not reported as a failed download.
    EXPECT_EQ(m_Dialogs.m_Alerts[0], dialog->getString("LABEL_TAVRELL_DB_INSTALL_CANCELLED"));
    EXPECT_EQ(loginTabState(*dialog), DATABASE_AVAILABLE);
    // The progress, the Cancel button and the disabled Install button belong to a running
    // installation and have to be put back when it is cancelled.
    EXPECT_FALSE(dialog->getInstallProgress()->visible());
    EXPECT_FALSE(dialog->getCancelButton()->visible());
    EXPECT_TRUE(dialog->getInstallButton()->active());
    EXPECT_FALSE(dialog->isInstalling());
    // If the dialog stayed modal after the installation, the program's other windows would go on
    // refusing input.
    EXPECT_NE(Fl::modal(), dialog.get());
    dialog->hide();
}
