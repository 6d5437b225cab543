#pragma once
// The dialog through which the user reaches the data server of the product
// databases: it tells whether a newer version of the program exists, logs the
// user into an account, installs the bundles the account gives access to and
// keeps the server's base URL (a setting of the preferences).
//
// The owner builds it once (hidden, logged out) and shows it on demand. After
// each login, logout and installation the dialog runs its window's callback:
// the dialog binds it to closeDialog, an owner may bind its own.
//
// While an installation downloads, the dialog shows a progress bar and a
// Cancel button and is the program's modal window; every window keeps
// redrawing. An installation is all or nothing: Cancel (or closing the
// dialog), any file that does not come whole, or any pair of the account's
// list refused at the login, leaves the user database as it was, and the
// message names each file that failed or was refused and why.
//
// While no server address is set, the login tab says so from the start.

#include "screens/editors/dataserver/BundleInstallation.h"
#include "screens/editors/dataserver/C_DataServerAccount.h"

#include "foundation/I_StringsLocalizer.h"
#include "screens/generic/ProgramWidgets.h"

#include <string>
#include <utility>
#include <vector>

#include <FL/Fl_Progress.H>

class Fl_PNG_Image;

class C_OrventaTavrellDataIhm : public I_StringsLocalizer,
                                public Widget<Fl_Window>,
                                public I_CallBackHandler<Fl_Widget*, void, void, false>
{
public:
    typedef std::vector<std::pair<std::string, std::string>> BundleFiles;

    C_OrventaTavrellDataIhm();
    ~C_OrventaTavrellDataIhm() override;
    C_OrventaTavrellDataIhm(const C_OrventaTavrellDataIhm&) = delete;
    C_OrventaTavrellDataIhm& operator=(const C_OrventaTavrellDataIhm&) = delete;

    void setLabels() override;

    // Hides the window; the account, the inputs and the display state stay.
    // During an installation it cancels the installation too.
    void closeDialog();
    // Opens the server's base URL in the browser (for users without an account);
    // without an address, tells the user that none is set.
    void openServerPage();
    // Takes the server URL input as the server's base URL and writes it into
    // the preferences file at once.
    void applyServerUrl();

    // Asks the server for the latest version. True when it is newer than
    // runningVersion and openDownloadPage is false; with openDownloadPage the
    // download page of the answer is opened instead and the result is false.
    // Failures are written to the standard output and give false.
    bool checkForNewVersion(const std::string& runningVersion, bool openDownloadPage);

    // Display states of the login tab.
    void showLoggedOutState();
    void showLoggedInState();
    void showNoDatabaseState();
    void showDatabaseAvailableState();
    void showInstalledState();
    // No account: database name "none", logged-out state.
    void resetAccount();

    // Login, logout and installation.
    void onLogin();
    void login();
    void parseLoginAnswer(const std::string& body);
    BundleFiles parseBundleUrls(const std::string& line);
    // Prints each name of the answer's list that is not a bundle of its
    // category folder, as the answer's other errors are printed.
    void printRefusedFiles() const;
    void onLogout();
    void onInstallDatabase();
    // Callback of the Cancel button shown during an installation.
    void onCancelInstallation();
    // What the progress bar shows of an installation, then a pass of the
    // event loop; false once the user cancelled.
    bool showInstallProgress(std::size_t index, std::size_t count, long long received, long long expected);
    bool isInstalling() const { return m_Installing; }

    // What the screen shows and holds, for its owner and its tests.
    const C_DataServerAccount& getAccount() const { return m_Account; }
    const std::string& getServerUrl() const { return m_ServerUrl; }
    const std::string& getAccountPath() const { return m_AccountPath; }
    const std::string& getVersionPath() const { return m_VersionPath; }
    const std::vector<std::string>& getCategories() const { return m_Categories; }
    Widget<Fl_Tabs>* getTabs() const { return m_Tabs; }
    Widget<Fl_Group>* getLoginTab() const { return m_LoginTab; }
    Widget<Fl_Group>* getSettingsTab() const { return m_SettingsTab; }
    Widget<Fl_Button>* getCloseButton() const { return m_CloseButton; }
    Widget<Fl_Input>* getUserIdInput() const { return m_UserIdInput; }
    Widget<Fl_Secret_Input>* getPasswordInput() const { return m_PasswordInput; }
    Widget<Fl_Box>* getBadPasswordMessage() const { return m_BadPasswordMessage; }
    Widget<Fl_Box>* getConnectionFailedMessage() const { return m_ConnectionFailedMessage; }
    Widget<Fl_Button>* getLoginButton() const { return m_LoginButton; }
    Widget<Fl_Button>* getLogoutButton() const { return m_LogoutButton; }
    Widget<Fl_Button>* getNoAccountLink() const { return m_NoAccountLink; }
    Widget<Fl_Box>* getDatabaseLine() const { return m_DatabaseLine; }
    Widget<Fl_Button>* getInstallButton() const { return m_InstallButton; }
    Widget<Fl_Box>* getInstallSuccessMessage() const { return m_InstallSuccessMessage; }
    Widget<Fl_Box>* getNoServerMessage() const { return m_NoServerMessage; }
    Widget<Fl_Progress>* getInstallProgress() const { return m_InstallProgress; }
    Widget<Fl_Button>* getCancelButton() const { return m_CancelButton; }
    Widget<Fl_Box>* getSettingsWarning() const { return m_SettingsWarning; }
    Widget<Fl_Input>* getServerUrlInput() const { return m_ServerUrlInput; }
    Widget<Fl_Button>* getApplyServerUrlButton() const { return m_ApplyServerUrlButton; }

private:
    void buildLoginTab();
    void buildSettingsTab();
    // Shows the no-server message exactly while no server address is set.
    void showServerAddressState();
    // Runs the window's callback: the owner's notification.
    void notifyOwner();
    // user id ":" password, as read at the last login.
    std::string credentials() const;
    // Shows why the login got no usable answer.
    void showConnectionFailure(const DataServer::C_TransferResult& answer);
    // Downloads and installs the account's bundles with the progress shown.
    DataServer::C_InstallReport runInstallation();
    void showInstallingState(bool installing);
    // The text telling why a bundle was not installed.
    std::string failureText(const DataServer::C_InstallFailure& failure);
    // The text telling why a pair of the account's list was refused.
    std::string refusalText(C_DataServerAccount::Refusal refusal);

    C_DataServerAccount m_Account;
    std::string m_ServerUrl;
    std::string m_AccountPath;
    std::string m_VersionPath;
    std::vector<std::string> m_Categories;

    Widget<Fl_Tabs>* m_Tabs;
    Widget<Fl_Button>* m_CloseButton;
    Fl_PNG_Image* m_LoginIcon;
    Fl_PNG_Image* m_SettingsIcon;

    Widget<Fl_Group>* m_LoginTab;
    Widget<Fl_Input>* m_UserIdInput;
    Widget<Fl_Secret_Input>* m_PasswordInput;
    Widget<Fl_Box>* m_BadPasswordMessage;
    Widget<Fl_Box>* m_ConnectionFailedMessage;
    Widget<Fl_Button>* m_LoginButton;
    Widget<Fl_Button>* m_LogoutButton;
    Widget<Fl_Button>* m_NoAccountLink;
    Widget<Fl_Box>* m_DatabaseLine;
    Widget<Fl_Button>* m_InstallButton;
    Widget<Fl_Box>* m_InstallSuccessMessage;
    Widget<Fl_Box>* m_NoServerMessage;
    Widget<Fl_Progress>* m_InstallProgress;
    Widget<Fl_Button>* m_CancelButton;
    std::string m_UserId;
    std::string m_Password;
    // The label the connection-failure message shows.
    std::string m_ConnectionFailureKey;
    // The transfer library's reason for it, when it names one (a refused
    // certificate's): the message's tooltip.
    std::string m_ConnectionFailureReason;
    bool m_Installing;
    bool m_CancelRequested;

    Widget<Fl_Group>* m_SettingsTab;
    Widget<Fl_Box>* m_SettingsWarning;
    Widget<Fl_Input>* m_ServerUrlInput;
    Widget<Fl_Button>* m_ApplyServerUrlButton;
};
