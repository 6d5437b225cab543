#pragma once
// The user's settings for the whole program: user-interface language,
// diffuse-radiation model shown for plane irradiation, root directory of the
// user's object database, splash screen at start-up and the base address of
// the data server. One instance, created on first use and reached through the
// static accessors; the settings live in OrventaPreferences.xml in the Orventa
// folder of the user's Documents folder (an XML archive whose object is named
// "preferences").

#include "foundation/C_ApplicationPreferences.h"

#include <boost/serialization/access.hpp>

#include <functional>
#include <string>

extern const std::string APPLICATION_VERSION; // "9.4"
extern const std::string APPLICATION_TITLE;   // "Orventa v" + APPLICATION_VERSION

class C_OrventaPreferences : public C_ApplicationPreferences
{
public:
    ~C_OrventaPreferences() override;

    void setDefaults() override;
    // Reads the preferences file. A missing file changes nothing. A file that
    // cannot be read to its end keeps the values read before the damage; the
    // file is then copied aside (see getBackupFilePath) and the user is told.
    // A file that exists but cannot be opened is moved aside. A file that
    // cannot be kept aside is never written over by the first write of
    // getInstance. A character of the file that the texts cannot keep (a
    // control character) is read as "?" and the user is told, as the loads
    // of the catalogue's files tell it (FindingTexts::fileNote).
    void load() override;
    // Writes the preferences file atomically; throws C_ZarkelException when
    // it cannot be written (the previous file is then left as it was).
    void save() override;

    // Creates the instance on the first call: defaults, then the file, then
    // the file is written back at once (a failure of that first write is told
    // to the user, not raised).
    static C_OrventaPreferences* getInstance();

    static std::string& getLanguage();
    static void setLanguage(const std::string& language);
    static int getSolarRessourceModel();
    static void setSolarRessourceModel(int model);
    static std::string& getUserDataBasePath();
    static void setUserDataBasePath(const std::string& path);
    static bool getShowSplashScreenOnStartup();
    static void setShowSplashScreenOnStartup(bool show);
    static std::string getDBServerUrl();
    static void setDBServerUrl(const std::string& url);
    // Writes the preferences file; a failure is raised (C_ZarkelException).
    static void savePreferences();

    // Where an unreadable preferences file is kept: the file's path + ".bak".
    static std::string getBackupFilePath();

    // The default data-server address: the environment variable
    // ORVENTA_DATA_SERVER_URL when it is set, else empty (no server).
    static std::string getDefaultDBServerUrl();

    // How the user is told of what the preferences could not do on their own
    // (an unreadable file kept aside, a first write that failed). The default
    // writes to the standard error stream; the program's start-up installs its
    // message window, before the first use of the preferences. A message in
    // the language a file names is handed over while the label texts are of
    // that language (LabelTexts::runInLanguage), so that whatever the notifier
    // adds (the window's title) is in the language of the words.
    typedef std::function<void(const std::string&)> Notifier;
    static void setUserNotifier(Notifier notifier);

    // Forgets the instance (tests only): the next access creates a new one.
    static void resetInstanceForTests();

private:
    C_OrventaPreferences();
    static void notifyUser(const std::string& message);
    // A diffuse-radiation model that the program does not have is put back to
    // its default, and the file counts as damaged: throws C_ImplausibleValue.
    // (A language it does not have is the start-up's to tell.)
    void checkLoadedCodes();

    friend class boost::serialization::access;
    template <class Archive>
    void serialize(Archive& ar, const unsigned int version);

    std::string m_Language;
    int m_SolarRessourceModel;
    std::string m_UserDataBasePath;
    bool m_ShowSplashScreenOnStartup;
    std::string m_DBServerUrl;
    // The file could not be read nor kept aside: it is not written over.
    bool m_LeaveFileAsItIs;

    static C_OrventaPreferences* ms_Instance;
    static Notifier ms_Notifier;
};
