#include "PreferencesAfterwards.h"

#include "TestSupport.h"

#include "catalogue/C_OrventaPreferences.h"
#include "platform/Platform.h"

#include <boost/filesystem/operations.hpp>
#include <gtest/gtest.h>

// Whether the preferences exist is read from the pointer to their one
// instance, which their class keeps to itself: asking for a setting would
// make them. They are set aside through it too. An explicit instantiation
// may name a private member; this one hands out its address.
C_OrventaPreferences** preferencesInstance();
template <C_OrventaPreferences** Instance>
struct C_PreferencesInstance
{
    friend C_OrventaPreferences** preferencesInstance() { return Instance; }
};
template struct C_PreferencesInstance<&C_OrventaPreferences::ms_Instance>;

namespace TestSupport
{
namespace
{
// A file's content; null when there is no file.
std::unique_ptr<std::string> fileContent(const std::string& path)
{
    if (!boost::filesystem::exists(path))
        return nullptr;
    return std::unique_ptr<std::string>(new std::string(readFile(path)));
}

// Gives the file that content, or removes it when content is null.
void putFile(const std::string& path, const std::string* content)
{
    boost::system::error_code ignored;
    if (content != nullptr)
        writeFile(path, *content);
    else
        boost::filesystem::remove(path, ignored);
}
} // namespace

bool preferencesExist() { return *preferencesInstance() != nullptr; }

std::string preferencesFilePath() { return Platform::documentsDirectory(false) + "/Orventa/OrventaPreferences.xml"; }

std::string readMadeOnAFirstNeed(const std::string* content, const std::function<std::string()>& reading)
{
    // The preferences of now, their file and its backup (which a first need
    // makes of a damaged file), put back however the first need ends.
    struct C_SetAside
    {
        C_OrventaPreferences* m_Instance = *preferencesInstance();
        std::string m_File = preferencesFilePath();
        std::string m_Backup = m_File + ".bak";
        std::unique_ptr<std::string> m_FileContent = fileContent(m_File);
        std::unique_ptr<std::string> m_BackupContent = fileContent(m_Backup);

        ~C_SetAside()
        {
            C_OrventaPreferences::resetInstanceForTests();
            *preferencesInstance() = m_Instance;
            try
            {
                putFile(m_File, m_FileContent.get());
                putFile(m_Backup, m_BackupContent.get());
            }
            catch (const std::exception& e)
            {
                ADD_FAILURE() << "The preferences' file could not be put back: " << e.what();
            }
        }
    } aside;
    *preferencesInstance() = nullptr;
    try
    {
        putFile(aside.m_File, content);
        C_OrventaPreferences::getInstance();
        return reading();
    }
    catch (const std::exception& e)
    {
        return std::string("none made: ") + e.what();
    }
}

struct PreferencesAfterwards::C_Values
{
    std::string m_Language;
    int m_SolarRessourceModel;
    std::string m_UserDataBasePath;
    bool m_ShowSplashScreenOnStartup;
    std::string m_DBServerUrl;
};

PreferencesAfterwards::PreferencesAfterwards() : m_File(preferencesFilePath()), m_FileContent(fileContent(m_File))
{
    if (preferencesExist())
        m_Values.reset(new C_Values{C_OrventaPreferences::getLanguage(), C_OrventaPreferences::getSolarRessourceModel(),
                                    C_OrventaPreferences::getUserDataBasePath(),
                                    C_OrventaPreferences::getShowSplashScreenOnStartup(),
                                    C_OrventaPreferences::getDBServerUrl()});
}

PreferencesAfterwards::~PreferencesAfterwards()
{
    putFile(m_File, m_FileContent.get());
    C_OrventaPreferences::resetInstanceForTests();
    if (!m_Values)
        return;
    C_OrventaPreferences::setLanguage(m_Values->m_Language);
    C_OrventaPreferences::setSolarRessourceModel(m_Values->m_SolarRessourceModel);
    C_OrventaPreferences::setUserDataBasePath(m_Values->m_UserDataBasePath);
    C_OrventaPreferences::setShowSplashScreenOnStartup(m_Values->m_ShowSplashScreenOnStartup);
    C_OrventaPreferences::setDBServerUrl(m_Values->m_DBServerUrl);
}
} // namespace TestSupport
