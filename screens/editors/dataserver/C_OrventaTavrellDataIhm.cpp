/*
 * Runs the data server dialog: a login tab, a settings tab for the server address, and the
 * installation of the account's bundles. A login sends the typed credentials over https, reads the
 * answer into m_Account and picks which widgets to show; an installation then hands the account's
 * bundle list to DataServer::installBundles and turns its report into one message. The visible
 * state is built in layers, each show...State method starting from the logged-out one and
 * revealing or hiding a few widgets. Progress calls pump FLTK events during an installation, so
 * m_Installing and m_CancelRequested carry a cancel or close from the callbacks to the download.
 */
#include "screens/editors/dataserver/C_OrventaTavrellDataIhm.h"

#include "screens/editors/dataserver/DataServerAnswers.h"

#include "catalogue/C_OrventaPreferences.h"
#include "catalogue/CatalogueFiles.h"
#include "catalogue/FileErrors.h"
#include "catalogue/LabelTexts.h"
#include "foundation/widgets/CustomLabels.h"
#include "screens/editors/dataserver/BundleInstallation.h"
#include "screens/editors/dataserver/HttpTransfer.h"
#include "screens/generic/C_UserDialogs.h"

#include <FL/Fl.H>
#include <FL/Fl_PNG_Image.H>

#include <boost/filesystem/path.hpp>

#include <algorithm>
#include <exception>
#include <iostream>

namespace
{
const int WIDTH = 450;
const int HEIGHT = 300;
// Must stay equal to the name C_DataServerAccount's constructor sets, since login compares
// m_DatabaseName with it to tell an account without a database.
const std::string NO_DATABASE = "none";
// The platform name the server knows the program's downloads by.
const std::string PLATFORM = "WIN32";

// While an installation runs the dialog is the program's modal window: the
// other windows take no click, key or close request (the user cannot start
// anything that reads the bundles being replaced, nor quit), and every
// window keeps redrawing.
class ModalWhileInstalling
{
public:
    // Writes Fl::modal_ directly because the dialog is already on screen, whereas
    // Fl_Window::set_modal() has to be called before show(). The window that was modal before, or
    // null, is kept for the destructor.
    explicit ModalWhileInstalling(Fl_Window* dialog) : m_Previous(Fl::modal_)
    {
        // A hidden window made modal would hold back the events of the other windows with nothing
        // on screen to answer them, so the current modal window then stays.
        if (dialog->shown())
            Fl::modal_ = dialog;
    }
    ~ModalWhileInstalling() { Fl::modal_ = m_Previous; }
    // A copy would put m_Previous back a second time, perhaps over a modal window set since.
    ModalWhileInstalling(const ModalWhileInstalling&) = delete;
    ModalWhileInstalling& operator=(const ModalWhileInstalling&) = delete;

private:
    Fl_Window* m_Previous;
};

// True for an empty text too, as nothing is found in either case: "" and " \t" are blank, while "
// a" gives position 1 and is not.
bool isBlank(const std::string& text) { return text.find_first_not_of(" \t\r\n") == std::string::npos; }
} // namespace

// The failure key is set in the initializer list because setLabels already looks its text up.
// Widgets are created before setLabels and resetAccount, which both use them through their
// pointers.
C_OrventaTavrellDataIhm::C_OrventaTavrellDataIhm()
    : I_StringsLocalizer("OrventaTavrellDataIhm.xml"), Widget<Fl_Window>(0, 0, WIDTH, HEIGHT),
      m_AccountPath("/gestion/account.php"), m_ConnectionFailureKey("LABEL_TAVRELL_CONNECTION_FAILED"),
      m_Installing(false), m_CancelRequested(false)
{
    addStringsFileName("StandartLabels.xml");
    m_LoginIcon = new Fl_PNG_Image("../Data/Images/group.png");
    m_SettingsIcon = new Fl_PNG_Image("../Data/Images/cog.png");

    const int W = WIDTH;
    const int H = HEIGHT;
    // An FLTK group adopts the widgets created between its constructor and its end(). Both tabs
    // are therefore built before m_Tabs->end(), and the close button after it, so that it belongs
    // to the window and stays visible under either tab.
    m_Tabs = new Widget<Fl_Tabs>(0, 0, W, H - 50);
    m_Tabs->box(FL_PLASTIC_UP_BOX);
    buildLoginTab();
    buildSettingsTab();
    m_Tabs->end();
    m_CloseButton = new Widget<Fl_Button>(W - 90, H - 40, 80, 30);
    m_CloseButton->box(FL_PLASTIC_UP_BOX);
    setCallBack(m_CloseButton, &C_OrventaTavrellDataIhm::closeDialog);
    end();

    setLabels();
    setCallBack(this, &C_OrventaTavrellDataIhm::closeDialog);
    // Centres the window on the screen: 1920 by 1080 gives (1920 - 450) / 2 = 735 and (1080 - 300)
    // / 2 = 390.
    position((Fl::w() - WIDTH) / 2, (Fl::h() - HEIGHT) / 2);
    resetAccount();
    m_ServerUrl = C_OrventaPreferences::getDBServerUrl();
    // resetAccount ran while m_ServerUrl was still empty and so showed the no-server message; this
    // second call corrects it for the address just read.
    showServerAddressState();
    m_VersionPath = "/gestion/version.php?plateforme=" + PLATFORM;
    m_Categories = DataServer::serverCategories();
}

// The child widgets are not deleted here: the Fl_Group base does it after this body, which is why
// the tabs can still be reached. The images belong to no group and have to be deleted by hand.
C_OrventaTavrellDataIhm::~C_OrventaTavrellDataIhm()
{
    // The tabs keep pointers to the icons: take them back before the icons go.
    m_LoginTab->image(nullptr);
    m_SettingsTab->image(nullptr);
    delete m_LoginIcon;
    delete m_SettingsIcon;
}

// Several widgets share a place and rely on the show...State methods to keep them apart: the login
// and logout buttons have the same rectangle, and the no-account link, the database line with the
// install button, and the success message all lie around y = 180. A widget added here needs its
// show or hide in those methods as well.
void C_OrventaTavrellDataIhm::buildLoginTab()
{
    const int W = WIDTH;
    const int H = HEIGHT;
    m_LoginTab = new Widget<Fl_Group>(0, 25, W, H - 25);
    m_LoginTab->image(m_LoginIcon);
    m_LoginTab->labeltype(IMAGE_AND_TEXT_LABEL);
    m_LoginTab->align(FL_ALIGN_TOP_LEFT);

    m_UserIdInput = new Widget<Fl_Input>(100, 50, W - 110, 25);
    m_UserIdInput->align(FL_ALIGN_LEFT);
    m_PasswordInput = new Widget<Fl_Secret_Input>(100, 80, W - 110, 25);
    m_BadPasswordMessage = new Widget<Fl_Box>(100, 110, 220, 20);
    m_BadPasswordMessage->labelcolor(FL_RED);
    m_ConnectionFailedMessage = new Widget<Fl_Box>(10, 110, 300, 20);
    m_LoginButton = new Widget<Fl_Button>(W - 120, 110, 110, 30);
    m_LoginButton->box(FL_PLASTIC_UP_BOX);
    setCallBack(m_LoginButton, &C_OrventaTavrellDataIhm::onLogin);
    m_LogoutButton = new Widget<Fl_Button>(W - 120, 110, 110, 30);
    m_LogoutButton->box(FL_PLASTIC_UP_BOX);
    setCallBack(m_LogoutButton, &C_OrventaTavrellDataIhm::onLogout);
    m_NoAccountLink = new Widget<Fl_Button>(10, 180, W - 20, 40);
    m_NoAccountLink->labelfont(FL_HELVETICA_ITALIC);
    m_NoAccountLink->labelcolor(FL_BLUE);
    setCallBack(m_NoAccountLink, &C_OrventaTavrellDataIhm::openServerPage);
    m_DatabaseLine = new Widget<Fl_Box>(20, 185, 300, 20);
    m_InstallButton = new Widget<Fl_Button>(W - 120, 180, 110, 30);
    m_InstallButton->box(FL_PLASTIC_UP_BOX);
    setCallBack(m_InstallButton, &C_OrventaTavrellDataIhm::onInstallDatabase);
    m_InstallSuccessMessage = new Widget<Fl_Box>(10, 180, W - 20, 40);
    // Between the login button and the no-account link, on two lines at most.
    m_NoServerMessage = new Widget<Fl_Box>(10, 140, W - 20, 40);
    m_NoServerMessage->align(FL_ALIGN_INSIDE | FL_ALIGN_LEFT | FL_ALIGN_WRAP);
    m_InstallProgress = new Widget<Fl_Progress>(20, 218, W - 150, 24);
    // The bar counts in percent; showInstallProgress scales its fraction by 100 to match.
    m_InstallProgress->minimum(0);
    m_InstallProgress->maximum(100);
    // A light fill, so that the dark text reads over the filled and the empty part.
    m_InstallProgress->selection_color(fl_rgb_color(140, 210, 140));
    m_InstallProgress->hide();
    m_CancelButton = new Widget<Fl_Button>(W - 120, 215, 110, 30);
    m_CancelButton->box(FL_PLASTIC_UP_BOX);
    setCallBack(m_CancelButton, &C_OrventaTavrellDataIhm::onCancelInstallation);
    m_CancelButton->hide();
    m_LoginTab->end();
}

void C_OrventaTavrellDataIhm::buildSettingsTab()
{
    const int W = WIDTH;
    const int H = HEIGHT;
    m_SettingsTab = new Widget<Fl_Group>(0, 25, W, H - 25);
    m_SettingsTab->image(m_SettingsIcon);
    m_SettingsTab->labeltype(IMAGE_AND_TEXT_LABEL);
    m_SettingsTab->align(FL_ALIGN_TOP_LEFT);

    m_SettingsWarning = new Widget<Fl_Box>(50, 50, W - 50, 25);
    m_ServerUrlInput = new Widget<Fl_Input>(50, 180, W - 100, 25);
    m_ServerUrlInput->align(FL_ALIGN_TOP_LEFT);
    m_ServerUrlInput->value(C_OrventaPreferences::getDBServerUrl().c_str());
    m_ApplyServerUrlButton = new Widget<Fl_Button>(W - 45, 180, 40, 25);
    setCallBack(m_ApplyServerUrlButton, &C_OrventaTavrellDataIhm::applyServerUrl);
    m_SettingsTab->end();
}

// Can be called again to renew the texts, as it only reads strings and kept members. The database
// line is absent because login composes its text from the account.
void C_OrventaTavrellDataIhm::setLabels()
{
    setLabel(getString("LABEL_TAVRELL_SCREEN"));
    m_LoginTab->setLabel(getString("LABEL_TAVRELL_LOGIN"));
    m_SettingsTab->setLabel(getString("LABEL_TAVRELL_SETTINGS"));
    m_CloseButton->setLabel(getString("LABEL_CLOSE_ACTION"));
    m_UserIdInput->setLabel(getString("LABEL_TAVRELL_LOGIN_ID"));
    m_PasswordInput->setLabel(getString("LABEL_TAVRELL_LOGIN_PASS"));
    m_BadPasswordMessage->setLabel(getString("LABEL_TAVRELL_BAD_PASSWORD"));
    // The failure is kept as a key and not as a text, so a repeated call looks up the message of
    // the last failure instead of falling back to the general one.
    m_ConnectionFailedMessage->setLabel(getString(m_ConnectionFailureKey));
    m_ConnectionFailedMessage->setTooltip(m_ConnectionFailureReason);
    m_LoginButton->setLabel(getString("LABEL_TAVRELL_LOGIN_ACTION"));
    m_LogoutButton->setLabel(getString("LABEL_TAVRELL_LOGOUT_ACTION"));
    m_NoAccountLink->setLabel(getString("LABEL_TAVRELL_NO_ACCOUNT_YET"));
    m_InstallButton->setLabel(getString("LABEL_TAVRELL_DB_INSTALL"));
    m_InstallSuccessMessage->setLabel(getString("LABEL_TAVRELL_DB_INSTALL_SUCCESS"));
    m_NoServerMessage->setLabel(getString("LABEL_TAVRELL_NO_SERVER"));
    m_CancelButton->setLabel(getString("LABEL_TAVRELL_CANCEL_ACTION"));
    m_SettingsWarning->setLabel(getString("LABEL_TAVRELL_SETTINGS_WARNING"));
    m_ServerUrlInput->setLabel(getString("LABEL_TAVRELL_DB_SERVER_URL"));
    m_ApplyServerUrlButton->setLabel("OK");
}

// During an installation the window disappears at once, but the download ends only when the next
// progress call returns false. The object must therefore outlive the hiding: runInstallation is
// still on the stack and goes on using it.
void C_OrventaTavrellDataIhm::closeDialog()
{
    if (m_Installing)
        m_CancelRequested = true;
    hide();
}

void C_OrventaTavrellDataIhm::openServerPage()
{
    UserDialogs::runCommand([this] {
        // Only a web page goes to the opener: a setting is no way to start a program.
        if (isBlank(m_ServerUrl))
            UserDialogs::alert(getString("LABEL_TAVRELL_NO_SERVER"));
        else if (DataServer::isWebUrl(m_ServerUrl))
            DataServer::openUrl(m_ServerUrl);
        else
            std::cout << "Error : the server URL is not a web page : " << m_ServerUrl << std::endl;
    });
}

// The new address is put in the member and the preferences first, because savePreferences takes no
// argument and writes what the preferences hold. If it throws, both are set back and the exception
// goes on to runCommand; the input field keeps the typed text, so the user can try again.
void C_OrventaTavrellDataIhm::applyServerUrl()
{
    UserDialogs::runCommand([this] {
        const std::string previous = m_ServerUrl;
        const std::string url = m_ServerUrlInput->value();
        m_ServerUrl = url;
        C_OrventaPreferences::setDBServerUrl(url);
        try
        {
            C_OrventaPreferences::savePreferences();
        }
        catch (...)
        {
            // Not written: the address in use and the preferences stay as they were.
            m_ServerUrl = previous;
            C_OrventaPreferences::setDBServerUrl(previous);
            throw;
        }
        showServerAddressState();
    });
}

// Returns true only when a newer version exists and openDownloadPage is false, leaving the
// announcement to the caller. With openDownloadPage true the result is false in every case, even
// after the page was opened, so it can't be read as "up to date". Failures go to the output and
// also give false.
bool C_OrventaTavrellDataIhm::checkForNewVersion(const std::string& runningVersion, bool openDownloadPage)
{
    const std::pair<long, std::string> answer = DataServer::httpRequest(m_ServerUrl + m_VersionPath, "", "");
    if (answer.first != 200 || answer.second.empty())
    {
        std::cout << "Error : connection error" << std::endl
                  << answer.second << std::endl
                  << answer.first << std::endl;
        return false;
    }
    std::string latest, page;
    if (!DataServer::readVersionAnswer(answer.second, latest, page))
    {
        std::cout << "Error : invalid HTTP response " << std::endl << answer.second << std::endl;
        return false;
    }
    // The running version comes first: the question is whether it is older than the server's.
    if (!DataServer::isOlderVersion(runningVersion, latest))
        return false;
    if (!openDownloadPage)
        return true;
    // The page comes from the server: only a web page goes to the opener.
    if (DataServer::isWebUrl(page))
        DataServer::openUrl(page);
    else
        std::cout << "Error : the download page is not a web page : " << page << std::endl;
    return false;
}

// The base of all the other states: it hides every message and every widget of a logged-in
// account, and makes the login fields usable. The other show...State methods call it first, so
// none of them has to know which state came before.
void C_OrventaTavrellDataIhm::showLoggedOutState()
{
    m_BadPasswordMessage->hide();
    m_ConnectionFailedMessage->hide();
    m_LogoutButton->hide();
    m_DatabaseLine->hide();
    m_InstallButton->hide();
    m_InstallSuccessMessage->hide();
    m_UserIdInput->activate();
    m_PasswordInput->activate();
    m_LoginButton->show();
    m_NoAccountLink->show();
    showServerAddressState();
}

// Depends on the address alone and not on the login, so it is called both from the state methods
// and wherever m_ServerUrl changes.
void C_OrventaTavrellDataIhm::showServerAddressState()
{
    if (isBlank(m_ServerUrl))
        m_NoServerMessage->show();
    else
        m_NoServerMessage->hide();
}

// Leaves the install button hidden; showDatabaseAvailableState adds it when there is something to
// install. The fields are locked so that they keep showing the account in use.
void C_OrventaTavrellDataIhm::showLoggedInState()
{
    showLoggedOutState();
    m_NoAccountLink->hide();
    m_LoginButton->hide();
    m_UserIdInput->deactivate();
    m_PasswordInput->deactivate();
    m_LogoutButton->show();
    m_DatabaseLine->show();
}

void C_OrventaTavrellDataIhm::showNoDatabaseState()
{
    showLoggedInState();
}

void C_OrventaTavrellDataIhm::showDatabaseAvailableState()
{
    showLoggedInState();
    m_InstallButton->show();
}

// The success message covers the place of the database line, which is hidden for it. The install
// button stays hidden as well, so installing again takes a new login.
void C_OrventaTavrellDataIhm::showInstalledState()
{
    showLoggedInState();
    m_DatabaseLine->hide();
    m_InstallSuccessMessage->show();
}

// Puts the name back to "none" and hides the install button with the rest of the logged-in
// widgets, which closes the way to onInstallDatabase until a login shows it again.
void C_OrventaTavrellDataIhm::resetAccount()
{
    m_Account.m_DatabaseName = NO_DATABASE;
    showLoggedOutState();
}

// Runs the callback set on this window. Until an owner sets its own, that is closeDialog from the
// constructor, and a notification then hides the dialog.
void C_OrventaTavrellDataIhm::notifyOwner()
{
    do_callback();
}

// Joins the values stored by the last login, not the current content of the fields: "ann" and "pw"
// give "ann:pw".
std::string C_OrventaTavrellDataIhm::credentials() const
{
    return m_UserId + ":" + m_Password;
}

void C_OrventaTavrellDataIhm::onLogin()
{
    UserDialogs::runCommand([this] {
        login();
        notifyOwner();
    });
}

// The order matters: the old account is dropped first, so each early return leaves the dialog
// logged out, and the address is checked before the credentials are sent. onLogin notifies the
// owner after this method returns, whether or not the login succeeded.
void C_OrventaTavrellDataIhm::login()
{
    resetAccount();
    m_UserId = m_UserIdInput->value();
    m_Password = m_PasswordInput->value();
    if (isBlank(m_ServerUrl))
    {
        UserDialogs::alert(getString("LABEL_TAVRELL_NO_SERVER"));
        return;
    }
    const std::string url = m_ServerUrl + m_AccountPath;
    // A password is never sent in clear, nor to a server whose identity is unchecked.
    if (!DataServer::isSecureUrl(url))
    {
        UserDialogs::alert(getString("LABEL_TAVRELL_HTTPS_REQUIRED"));
        return;
    }
    std::string body;
    const DataServer::C_TransferResult answer = DataServer::fetchAnswer(url, credentials(), "", body);
    // An empty body counts as a failure even with status 200, since there is no account to read in
    // it.
    if (answer.m_Status == 200 && !body.empty())
    {
        // parseLoginAnswer gives no result, so what is shown next rests on m_DatabaseName alone;
        // resetAccount had set it to "none" before the request.
        parseLoginAnswer(body);
        showLoggedInState();
        if (m_Account.m_DatabaseName == NO_DATABASE)
        {
            m_DatabaseLine->setLabel(getString("LABEL_TAVRELL_NO_DB_AVAILABLE"));
            showNoDatabaseState();
        }
        else
        {
            m_DatabaseLine->setLabel(m_Account.m_DatabaseName + " (" + m_Account.m_DatabaseDetail + ")");
            showDatabaseAvailableState();
        }
    }
    else if (answer.m_Status == 401)
        m_BadPasswordMessage->show();
    else
        showConnectionFailure(answer);
}

// Also reached when the server did answer, for example with status 500 or with 200 and an empty
// body. If m_Failure is then none of the four named causes, the general message is shown. The
// reason is cleared first, or an earlier certificate refusal would remain as the tooltip of an
// unrelated failure.
void C_OrventaTavrellDataIhm::showConnectionFailure(const DataServer::C_TransferResult& answer)
{
    // A limit that ended the exchange, or a refused certificate, is named;
    // anything else is a failed connection.
    m_ConnectionFailureReason.clear();
    switch (answer.m_Failure)
    {
    case DataServer::TransferFailure::TimedOut:
        m_ConnectionFailureKey = "LABEL_TAVRELL_SERVER_TOO_SLOW";
        break;
    case DataServer::TransferFailure::TooLarge:
        m_ConnectionFailureKey = "LABEL_TAVRELL_ANSWER_TOO_LARGE";
        break;
    case DataServer::TransferFailure::TooManyRedirects:
        m_ConnectionFailureKey = "LABEL_TAVRELL_TOO_MANY_REDIRECTS";
        break;
    case DataServer::TransferFailure::Certificate:
        m_ConnectionFailureKey = "LABEL_TAVRELL_CERTIFICATE_REFUSED";
        m_ConnectionFailureReason = answer.m_Detail;
        break;
    default:
        m_ConnectionFailureKey = "LABEL_TAVRELL_CONNECTION_FAILED";
        break;
    }
    // The message names the failure; the transfer library's reason, which
    // does not fit beside it, is its tooltip and goes to the error output.
    m_ConnectionFailedMessage->setLabel(getString(m_ConnectionFailureKey));
    m_ConnectionFailedMessage->setTooltip(m_ConnectionFailureReason);
    if (!m_ConnectionFailureReason.empty())
        std::cout << "Error : connection error : " << m_ConnectionFailureReason << std::endl;
    m_ConnectionFailedMessage->show();
}

// The categories and the user database path go along because the account's local file paths are
// built below them. Refused pairs are printed here and kept in m_Account, where onInstallDatabase
// looks at them before it starts.
void C_OrventaTavrellDataIhm::parseLoginAnswer(const std::string& body)
{
    if (!DataServer::readLoginAnswer(body, m_Categories, C_OrventaPreferences::getUserDataBasePath(), m_Account))
    {
        std::cout << "Error : invalid HTTP response" << body << std::endl;
        return;
    }
    printRefusedFiles();
}

// Accepted pairs go only into the returned list and m_Account.m_BundleFiles is left alone, while
// refusals are recorded in the account's own list and so count for onInstallDatabase.
C_OrventaTavrellDataIhm::BundleFiles C_OrventaTavrellDataIhm::parseBundleUrls(const std::string& line)
{
    BundleFiles files;
    DataServer::readBundleUrls(line, m_Categories, C_OrventaPreferences::getUserDataBasePath(), files,
                               &m_Account.m_RefusedFiles);
    printRefusedFiles();
    return files;
}

void C_OrventaTavrellDataIhm::printRefusedFiles() const
{
    for (const auto& refused : m_Account.m_RefusedFiles)
        std::cout << (refused.second == C_DataServerAccount::Refusal::UnreadableList
                          ? "Error : Invalid bundles URLs string : "
                          : "Error : bundle refused : ")
                  << refused.first << std::endl;
}

void C_OrventaTavrellDataIhm::onLogout()
{
    UserDialogs::runCommand([this] {
        resetAccount();
        notifyOwner();
    });
}

// m_Installing is set before the widgets change and is what closeDialog and onCancelInstallation
// test. The close button stays active on purpose of this flag: during an installation it acts as a
// cancel.
void C_OrventaTavrellDataIhm::showInstallingState(bool installing)
{
    m_Installing = installing;
    if (installing)
    {
        // Events still run during the downloads, so these three would work in the middle of one.
        // Install would start a second installation inside the first, Logout would reset the
        // account being installed, and a new address would change the m_ServerUrl that
        // credentialsFor compares with.
        m_InstallButton->deactivate();
        m_LogoutButton->deactivate();
        m_ApplyServerUrlButton->deactivate();
        m_InstallProgress->value(0);
        m_InstallProgress->setLabel("");
        m_InstallProgress->show();
        m_CancelButton->show();
    }
    else
    {
        m_InstallButton->activate();
        m_LogoutButton->activate();
        m_ApplyServerUrlButton->activate();
        m_InstallProgress->hide();
        m_CancelButton->hide();
    }
}

// Called by installBundles as the downloads go on; returning false cancels. The index is 0-based,
// so index 2 of 8 shows as "3/8", and a fraction of 0.25 fills the bar to 25.
bool C_OrventaTavrellDataIhm::showInstallProgress(std::size_t index, std::size_t count, long long received,
                                                  long long expected)
{
    m_InstallProgress->value(static_cast<float>(100.0 * DataServer::transferFraction(received, expected)));
    m_InstallProgress->setLabel(std::to_string(index + 1) + "/" + std::to_string(count) + "   " +
                                DataServer::transferProgressText(received, expected,
                                                                 getString("LABEL_TAVRELL_KILOBYTES"),
                                                                 getString("LABEL_TAVRELL_MEGABYTES")));
    // Handles the waiting events and redraws. It has to come before the return: a click on Cancel
    // runs onCancelInstallation in here, and the flag is read right after, so the cancel takes
    // effect in the same call.
    Fl::check();
    return !m_CancelRequested;
}

void C_OrventaTavrellDataIhm::onCancelInstallation()
{
    if (m_Installing)
        m_CancelRequested = true;
}

// The flag is cleared first, or a cancel of the previous installation would stop this one at its
// first progress call. The two local guards undo the installing state on every way out, an
// exception from installBundles included.
DataServer::C_InstallReport C_OrventaTavrellDataIhm::runInstallation()
{
    m_CancelRequested = false;
    showInstallingState(true);
    struct EndOfInstallation
    {
        C_OrventaTavrellDataIhm* m_Dialog;
        ~EndOfInstallation() { m_Dialog->showInstallingState(false); }
    } end{this};
    // Declared after the other guard and so destroyed before it: the previous modal window is back
    // before the buttons are active again.
    const ModalWhileInstalling modal(this);
    // The account's password goes only to the server it was given to.
    const auto credentialsFor = [this](const std::string& url) {
        return DataServer::isSameOrigin(url, m_ServerUrl) ? credentials() : std::string();
    };
    // The 0 leaves the size of a bundle to the transfer's default limit.
    return DataServer::installBundles(
        C_OrventaPreferences::getUserDataBasePath(), m_Categories, m_Account.m_BundleFiles, credentialsFor, 0,
        [this](std::size_t index, std::size_t count, long long received, long long expected) {
            return showInstallProgress(index, count, received, expected);
        });
}

// Two steps: the problem is looked at first, and only a failed transfer falls through to the
// second switch, where its cause decides. ErrorStatus with 404 gives the refusal text followed by
// " (404)" and does not reach m_Transfer.
std::string C_OrventaTavrellDataIhm::failureText(const DataServer::C_InstallFailure& failure)
{
    using DataServer::InstallProblem;
    using DataServer::TransferFailure;
    switch (failure.m_Problem)
    {
    case InstallProblem::ErrorStatus:
        return getString("LABEL_TAVRELL_FILE_REFUSED_BY_SERVER") + " (" + std::to_string(failure.m_Status) + ")";
    case InstallProblem::NotABundle:
        return getString("LABEL_TAVRELL_FILE_NOT_A_BUNDLE");
    case InstallProblem::BeyondLimits:
        return failure.m_Detail; // the cause, naming the limit, in the user's words
    case InstallProblem::NotWritten:
        return getString("LABEL_TAVRELL_FILE_NOT_WRITTEN");
    default:
        break;
    }
    switch (failure.m_Transfer)
    {
    case TransferFailure::TimedOut:
        return getString("LABEL_TAVRELL_FILE_TOO_SLOW");
    case TransferFailure::TooLarge:
        return getString("LABEL_TAVRELL_FILE_TOO_LARGE");
    case TransferFailure::TooManyRedirects:
        return getString("LABEL_TAVRELL_FILE_TOO_MANY_REDIRECTS");
    case TransferFailure::NotWritten:
        return getString("LABEL_TAVRELL_FILE_NOT_WRITTEN");
    case TransferFailure::Refused:
        return getString("LABEL_TAVRELL_FILE_REDIRECT_REFUSED");
    case TransferFailure::Certificate:
        return getString("LABEL_TAVRELL_FILE_CERTIFICATE_REFUSED") +
               (failure.m_TransferDetail.empty() ? std::string() : " (" + failure.m_TransferDetail + ")");
    default:
        return getString("LABEL_TAVRELL_FILE_NO_ANSWER");
    }
}

// NotABundleName is handled by the default branch, so a new Refusal value would get its text until
// it has a case of its own.
std::string C_OrventaTavrellDataIhm::refusalText(C_DataServerAccount::Refusal refusal)
{
    switch (refusal)
    {
    case C_DataServerAccount::Refusal::NameTooLong:
        return getString("LABEL_TAVRELL_FILE_NAME_TOO_LONG");
    case C_DataServerAccount::Refusal::NotSecure:
        return getString("LABEL_TAVRELL_FILE_NOT_SECURE");
    case C_DataServerAccount::Refusal::UnreadableList:
        return getString("LABEL_TAVRELL_BUNDLE_LIST_UNREADABLE");
    default:
        return getString("LABEL_TAVRELL_FILE_NOT_A_BUNDLE_NAME");
    }
}

// Ends in one of four ways: refused pairs stop it before any download, a cancel is reported on its
// own, failures are listed in one message, and an empty list means success. The state is chosen
// again in each, since the install button must remain for another try unless the installation
// succeeded. Each way ends by notifying the owner.
void C_OrventaTavrellDataIhm::onInstallDatabase()
{
    UserDialogs::runCommand([this] {
        // A pair of the list refused at the login leaves the account's set
        // incomplete: nothing is installed, as when a download fails.
        if (!m_Account.m_RefusedFiles.empty())
        {
            std::string refused;
            for (const auto& file : m_Account.m_RefusedFiles)
                refused += "\n" + LabelTexts::detailed(FileErrors::shownPath(file.first), refusalText(file.second));
            showDatabaseAvailableState();
            UserDialogs::alert(getString("LABEL_TAVRELL_DB_INSTALL_NOTHING_CHANGED") + refused);
            notifyOwner();
            return;
        }
        const DataServer::C_InstallReport report = runInstallation();
        if (report.m_Cancelled)
        {
            showDatabaseAvailableState();
            UserDialogs::alert(getString("LABEL_TAVRELL_DB_INSTALL_CANCELLED"));
            notifyOwner();
            return;
        }
        // Collects the three lists of the report, each entry starting with a line break so that it
        // stands on its own line under the title. Whether this text is empty also decides between
        // success and failure below, so an entry left out here would pass for a success.
        std::string failed;
        for (const std::string& failure : report.m_BackupFailures)
        {
            std::cout << "Error : bundle not backed up : " << failure << std::endl;
            failed += "\n" + failure;
        }
        for (const auto& file : report.m_Failures)
        {
            std::cout << "Error : bundle not installed : " << file.first << " : " << file.second.m_Detail
                      << std::endl;
            failed += "\n" + LabelTexts::detailed(FileErrors::shownPath(file.first), failureText(file.second));
        }
        for (const std::string& entry : report.m_NotPutBack)
        {
            std::cout << "Error : bundle not put back : " << entry << std::endl;
            failed += "\n" + entry;
        }
        if (failed.empty())
            showInstalledState();
        else
        {
            showDatabaseAvailableState();
            // Nothing changed; or a failure whose undoing did not end (the
            // next start ends it); or the bundles in place without some files.
            const char* key = report.m_ChangedNothing          ? "LABEL_TAVRELL_DB_INSTALL_NOTHING_CHANGED"
                              : !report.m_NotPutBack.empty() ? "LABEL_TAVRELL_DB_INSTALL_NOT_PUT_BACK"
                                                             : "LABEL_TAVRELL_DB_INSTALL_FAILED";
            UserDialogs::alert(getString(key) + failed);
        }
        notifyOwner();
    });
}
