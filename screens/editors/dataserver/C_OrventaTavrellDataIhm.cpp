#include "screens/editors/dataserver/C_OrventaTavrellDataIhm.h"

#include "screens/editors/dataserver/DataServerAnswers.h"

#include "catalogue/C_OrventaPreferences.h"
#include "catalogue/CatalogueFiles.h"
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
const std::string NO_DATABASE = "none";
// The platform name the server knows the program's downloads by.
const std::string PLATFORM = "WIN32";
} // namespace

C_OrventaTavrellDataIhm::C_OrventaTavrellDataIhm()
    : I_StringsLocalizer("OrventaTavrellDataIhm.xml"), Widget<Fl_Window>(0, 0, WIDTH, HEIGHT),
      m_AccountPath("/gestion/account.php")
{
    addStringsFileName("StandartLabels.xml");
    m_LoginIcon = new Fl_PNG_Image("../Data/Images/group.png");
    m_SettingsIcon = new Fl_PNG_Image("../Data/Images/cog.png");

    const int W = WIDTH;
    const int H = HEIGHT;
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
    position((Fl::w() - WIDTH) / 2, (Fl::h() - HEIGHT) / 2);
    resetAccount();
    m_ServerUrl = C_OrventaPreferences::getDBServerUrl();
    m_VersionPath = "/gestion/version.php?plateforme=" + PLATFORM;
    m_Categories = {"Batteries", "Economics", "HVConverters", "Inverters",
                    "MeteoStations", "Modules", "Regulators", "Sites"};
}

C_OrventaTavrellDataIhm::~C_OrventaTavrellDataIhm()
{
    // The tabs keep pointers to the icons: take them back before the icons go.
    m_LoginTab->image(nullptr);
    m_SettingsTab->image(nullptr);
    delete m_LoginIcon;
    delete m_SettingsIcon;
}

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

void C_OrventaTavrellDataIhm::setLabels()
{
    setLabel(getString("LABEL_TAVRELL_SCREEN"));
    m_LoginTab->setLabel(getString("LABEL_TAVRELL_LOGIN"));
    m_SettingsTab->setLabel(getString("LABEL_TAVRELL_SETTINGS"));
    m_CloseButton->setLabel(getString("LABEL_CLOSE_ACTION"));
    m_UserIdInput->setLabel(getString("LABEL_TAVRELL_LOGIN_ID"));
    m_PasswordInput->setLabel(getString("LABEL_TAVRELL_LOGIN_PASS"));
    m_BadPasswordMessage->setLabel(getString("LABEL_TAVRELL_BAD_PASSWORD"));
    m_ConnectionFailedMessage->setLabel(getString("LABEL_TAVRELL_CONNECTION_FAILED"));
    m_LoginButton->setLabel(getString("LABEL_TAVRELL_LOGIN_ACTION"));
    m_LogoutButton->setLabel(getString("LABEL_TAVRELL_LOGOUT_ACTION"));
    m_NoAccountLink->setLabel(getString("LABEL_TAVRELL_NO_ACCOUNT_YET"));
    m_InstallButton->setLabel(getString("LABEL_TAVRELL_DB_INSTALL"));
    m_InstallSuccessMessage->setLabel(getString("LABEL_TAVRELL_DB_INSTALL_SUCCESS"));
    m_SettingsWarning->setLabel(getString("LABEL_TAVRELL_SETTINGS_WARNING"));
    m_ServerUrlInput->setLabel(getString("LABEL_TAVRELL_DB_SERVER_URL"));
    m_ApplyServerUrlButton->setLabel("OK");
}

void C_OrventaTavrellDataIhm::closeDialog()
{
    hide();
}

void C_OrventaTavrellDataIhm::openServerPage()
{
    UserDialogs::runCommand([this] {
        // Only a web page goes to the opener: a setting is no way to start a program.
        if (DataServer::isWebUrl(m_ServerUrl))
            DataServer::openUrl(m_ServerUrl);
        else
            std::cout << "Error : the server URL is not a web page : " << m_ServerUrl << std::endl;
    });
}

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
    });
}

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
}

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

void C_OrventaTavrellDataIhm::showInstalledState()
{
    showLoggedInState();
    m_DatabaseLine->hide();
    m_InstallSuccessMessage->show();
}

void C_OrventaTavrellDataIhm::resetAccount()
{
    m_Account.m_DatabaseName = NO_DATABASE;
    showLoggedOutState();
}

void C_OrventaTavrellDataIhm::notifyOwner()
{
    do_callback();
}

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

void C_OrventaTavrellDataIhm::login()
{
    resetAccount();
    m_UserId = m_UserIdInput->value();
    m_Password = m_PasswordInput->value();
    const std::string url = m_ServerUrl + m_AccountPath;
    // A password is never sent in clear, nor to a server whose identity is unchecked.
    if (!DataServer::isSecureUrl(url))
    {
        UserDialogs::alert(getString("LABEL_TAVRELL_HTTPS_REQUIRED"));
        return;
    }
    const std::pair<long, std::string> answer = DataServer::httpRequest(url, credentials(), "");
    if (answer.first == 200 && !answer.second.empty())
    {
        parseLoginAnswer(answer.second);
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
    else if (answer.first == 401)
        m_BadPasswordMessage->show();
    else
        m_ConnectionFailedMessage->show();
}

void C_OrventaTavrellDataIhm::parseLoginAnswer(const std::string& body)
{
    if (!DataServer::readLoginAnswer(body, m_Categories, C_OrventaPreferences::getUserDataBasePath(), m_Account))
        std::cout << "Error : invalid HTTP response" << body << std::endl;
}

C_OrventaTavrellDataIhm::BundleFiles C_OrventaTavrellDataIhm::parseBundleUrls(const std::string& line)
{
    BundleFiles files;
    if (!DataServer::readBundleUrls(line, m_Categories, C_OrventaPreferences::getUserDataBasePath(), files))
        std::cout << "Error : Invalid bundles URLs string : " << line << std::endl;
    return files;
}

void C_OrventaTavrellDataIhm::onLogout()
{
    UserDialogs::runCommand([this] {
        resetAccount();
        notifyOwner();
    });
}

void C_OrventaTavrellDataIhm::backupBundleFiles()
{
    const std::vector<std::string> failures =
        DataServer::backupBundleFiles(C_OrventaPreferences::getUserDataBasePath(), m_Categories);
    for (const std::string& failure : failures)
        std::cout << "Error : bundle not backed up : " << failure << std::endl;
    m_BackupFailures = failures;
}

void C_OrventaTavrellDataIhm::onInstallDatabase()
{
    UserDialogs::runCommand([this] {
        backupBundleFiles();
        std::string failed;
        for (const std::string& failure : m_BackupFailures)
            failed += "\n" + failure;
        for (const auto& file : m_Account.m_BundleFiles)
        {
            // The account's password goes only to the server it was given to.
            const std::string fileCredentials =
                DataServer::isSameOrigin(file.second, m_ServerUrl) ? credentials() : std::string();
            const std::string failure = DataServer::installBundleFile(file.first, file.second, fileCredentials);
            if (failure.empty())
                continue;
            std::cout << "Error : bundle not installed : " << file.first << " : " << failure << std::endl;
            failed += "\n" + file.first;
        }
        if (failed.empty())
            showInstalledState();
        else
        {
            showDatabaseAvailableState();
            UserDialogs::alert(getString("LABEL_TAVRELL_DB_INSTALL_FAILED") + failed);
        }
        notifyOwner();
    });
}
