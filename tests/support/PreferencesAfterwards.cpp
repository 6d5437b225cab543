#include "PreferencesAfterwards.h"

#include "TestSupport.h"

#include "catalogue/C_OrventaPreferences.h"
#include "platform/Platform.h"

#include <boost/filesystem/operations.hpp>

// Whether the preferences exist is read from the pointer to their one
// instance, which their class keeps to itself: asking for a setting would
// make them. An explicit instantiation may name a private member; this one
// hands out its address.
C_OrventaPreferences** preferencesInstance();
template <C_OrventaPreferences** Instance>
struct C_PreferencesInstance
{
    friend C_OrventaPreferences** preferencesInstance() { return Instance; }
};
template struct C_PreferencesInstance<&C_OrventaPreferences::ms_Instance>;

namespace TestSupport
{
bool preferencesExist() { return *preferencesInstance() != nullptr; }

std::string preferencesFilePath() { return Platform::documentsDirectory(false) + "/Orventa/OrventaPreferences.xml"; }

struct PreferencesAfterwards::C_Values
{
    std::string m_Language;
    int m_SolarRessourceModel;
    std::string m_UserDataBasePath;
    bool m_ShowSplashScreenOnStartup;
    std::string m_DBServerUrl;
};

PreferencesAfterwards::PreferencesAfterwards() : m_File(preferencesFilePath())
{
    if (boost::filesystem::exists(m_File))
        m_FileContent.reset(new std::string(readFile(m_File)));
    if (preferencesExist())
        m_Values.reset(new C_Values{C_OrventaPreferences::getLanguage(), C_OrventaPreferences::getSolarRessourceModel(),
                                    C_OrventaPreferences::getUserDataBasePath(),
                                    C_OrventaPreferences::getShowSplashScreenOnStartup(),
                                    C_OrventaPreferences::getDBServerUrl()});
}

PreferencesAfterwards::~PreferencesAfterwards()
{
    boost::system::error_code ignored;
    if (m_FileContent)
        writeFile(m_File, *m_FileContent);
    else
        boost::filesystem::remove(m_File, ignored);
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
