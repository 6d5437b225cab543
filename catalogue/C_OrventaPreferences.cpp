#include "catalogue/C_OrventaPreferences.h"

#include "foundation/ArchiveLayout.h"
#include "catalogue/C_Findings.h"
#include "catalogue/CatalogueFiles.h"
#include "catalogue/FileErrors.h"
#include "catalogue/FindingTexts.h"
#include "catalogue/LabelTexts.h"
#include "foundation/C_CaracterSetConversions.h"
#include "foundation/C_ImplausibleValue.h"
#include "foundation/C_ZarkelException.h"
#include "foundation/I_StringsLocalizer.h"

#include <boost/filesystem/operations.hpp>
#include <boost/filesystem/path.hpp>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iostream>

const std::string APPLICATION_VERSION = "9.4";
const std::string APPLICATION_TITLE = "Orventa v" + APPLICATION_VERSION;

// The preferences base is persisted with class version 1 and no members.
namespace boost
{
namespace serialization
{
template <class Archive>
void serialize(Archive&, C_ApplicationPreferences&, const unsigned int)
{
}
} // namespace serialization
} // namespace boost
BOOST_CLASS_VERSION(C_ApplicationPreferences, 1)
BOOST_CLASS_VERSION(C_OrventaPreferences, 2)

namespace
{
// The diffuse-radiation models (m_SolarRessourceModel): 0 Perez, 1 Hay and
// Davies; the preferences screen stores -1 while none of its entries is chosen.
const int NO_MODEL_CHOSEN = -1;
const int HAY_DAVIES_MODEL = 1;

// The language a preferences file names, as it writes it ("" when none),
// whether or not the file reads whole.
std::string languageWrittenIn(const std::string& path)
{
    // The file holds a few settings: more than that is no preferences file.
    const std::streamsize MOST_BYTES = 64 * 1024;
    std::ifstream in(path, std::ios::binary);
    std::string text(static_cast<std::size_t>(MOST_BYTES), '\0');
    in.read(&text[0], MOST_BYTES);
    text.resize(static_cast<std::size_t>(in.gcount()));
    const std::string start = "<m_Language>";
    const std::size_t begin = text.find(start);
    if (begin == std::string::npos)
        return std::string();
    const std::size_t end = text.find("</m_Language>", begin);
    if (end == std::string::npos)
        return std::string();
    return text.substr(begin + start.size(), end - begin - start.size());
}
} // namespace

C_OrventaPreferences* C_OrventaPreferences::ms_Instance = nullptr;
C_OrventaPreferences::Notifier C_OrventaPreferences::ms_Notifier;

C_OrventaPreferences::C_OrventaPreferences()
    : C_ApplicationPreferences("Orventa", APPLICATION_VERSION),
      m_SolarRessourceModel(0),
      m_ShowSplashScreenOnStartup(true),
      m_LeaveFileAsItIs(false)
{
    // The preferences file is named after the application.
    ms_ApplicationPreferenceFilePath =
        CatalogueFiles::appendPath(ms_ApplicationPreferencePath, ms_ApplicationName + "Preferences.xml");
}

C_OrventaPreferences::~C_OrventaPreferences() = default;

template <class Archive>
void C_OrventaPreferences::serialize(Archive& ar, const unsigned int version)
{
    ar& boost::serialization::make_nvp("C_ApplicationPreferences",
                                        boost::serialization::base_object<C_ApplicationPreferences>(*this));
    ar& boost::serialization::make_nvp("m_Language", m_Language);
    ar& boost::serialization::make_nvp("m_SolarRessourceModel", m_SolarRessourceModel);
    ar& boost::serialization::make_nvp("m_UserDataBasePath", m_UserDataBasePath);
    ar& boost::serialization::make_nvp("m_ShowSplashScreenOnStartup", m_ShowSplashScreenOnStartup);
    if (version >= 2)
        ar& boost::serialization::make_nvp("m_DBServerUrl", m_DBServerUrl);
}

std::string C_OrventaPreferences::getDefaultDBServerUrl()
{
    const char* url = std::getenv("ORVENTA_DATA_SERVER_URL");
    return url ? std::string(url) : std::string();
}

void C_OrventaPreferences::setDefaults()
{
    const std::vector<std::string>& languages = I_StringsLocalizer::getLanguageList();
    m_Language = languages.empty() ? std::string() : languages.front();
    m_UserDataBasePath = getApplicationPreferencePath();
    m_SolarRessourceModel = 0;
    m_ShowSplashScreenOnStartup = true;
    m_DBServerUrl = getDefaultDBServerUrl();
}

void C_OrventaPreferences::checkLoadedCodes()
{
    const int model = m_SolarRessourceModel;
    if (model >= NO_MODEL_CHOSEN && model <= HAY_DAVIES_MODEL)
        return;
    m_SolarRessourceModel = 0;
    throw C_ImplausibleValue("the diffuse-radiation model m_SolarRessourceModel = " + std::to_string(model) +
                             " (must be -1 (none chosen), 0 (Perez) or 1 (Hay and Davies))");
}

std::string C_OrventaPreferences::getBackupFilePath() { return ms_ApplicationPreferenceFilePath + ".bak"; }

void C_OrventaPreferences::load()
{
    const std::string path = boost::filesystem::path(ms_ApplicationPreferenceFilePath).make_preferred().string();
    m_LeaveFileAsItIs = false;
    errno = 0;
    std::ifstream in(path);
    const int openError = errno != 0 ? errno : EACCES;
    // Why the file could not be read, in the words of the language of the
    // message (Windows-1252); nothing while it can be.
    std::function<std::string()> failure;
    // What the file holds that the texts cannot keep, read as "?" and told
    // as the loads of the catalogue's files tell it.
    LoadedValues::C_Findings findings;
    if (!in.is_open())
    {
        // A missing file changes nothing; one that exists (or whose folder
        // cannot be looked into) is unreadable.
        boost::system::error_code statusError;
        if (boost::filesystem::status(path, statusError).type() == boost::filesystem::file_not_found)
            return;
        failure = [openError] { return FileErrors::systemCause(openError); };
    }
    else
    {
        try
        {
            // The paths are local text, written as they are.
            C_CheckedXmlIArchive ar(in, C_CheckedXmlIArchive::Texts::AS_WRITTEN);
            ar >> boost::serialization::make_nvp("preferences", *this);
            ar.finish();
            checkLoadedCodes();
        }
        catch (const std::exception&)
        {
            failure = [] { return FileErrors::damagedCause(std::string()); };
        }
        in.close();
    }
    if (!failure && findings.empty())
        return;
    // The designer is told in the language the file names, when it names one:
    // the words, and the message window's title that the notifier shows them
    // under.
    const std::string language = languageWrittenIn(path);
    const auto tell = [&language](const std::string& message) {
        LabelTexts::runInLanguage(language,
                                  [&message] { notifyUser(C_CaracterSetConversions::Latin1ToLocal(message)); });
    };
    // The characters read as "?", told alone or after the failure.
    const std::string lost =
        findings.empty() ? std::string() : LabelTexts::inLanguage(language, [&path, &findings] {
            return FindingTexts::fileNote(C_CaracterSetConversions::LocalToLatin1(path), findings);
        });
    if (!failure)
    {
        tell(lost);
        return;
    }
    // Keep the unreadable file before it is rewritten: a whole copy, or the
    // file itself moved aside when it cannot even be copied (not a folder in
    // its place, which stays where it is).
    int error = CatalogueFiles::copyFile(path, getBackupFilePath());
    boost::system::error_code kindError;
    if (error != 0 && !boost::filesystem::is_directory(path, kindError))
    {
        boost::system::error_code moveError;
        boost::filesystem::rename(path, getBackupFilePath(), moveError);
        if (!moveError)
            error = 0;
    }
    std::string message;
    if (error != 0)
    {
        // Nothing may be written over a file that could not be kept.
        m_LeaveFileAsItIs = true;
        message = LabelTexts::inLanguage(language, [&path, &failure, error] {
            return FileErrors::preferencesNotKept(path, failure(), FileErrors::systemCause(error));
        });
    }
    else
        message = LabelTexts::inLanguage(language, [&path, &failure] {
            return FileErrors::preferencesNotRead(path, failure(), getBackupFilePath());
        });
    tell(lost.empty() ? message : message + "\n\n" + lost);
}

void C_OrventaPreferences::save()
{
    // A failure names the file and the cause (CatalogueFiles::saveAtomically).
    const std::string path = boost::filesystem::path(ms_ApplicationPreferenceFilePath).make_preferred().string();
    CatalogueFiles::saveAtomically(path, false, std::string(), [this](std::ostream& out) {
        boost::archive::xml_oarchive ar(out);
        const C_OrventaPreferences& self = *this;
        ar << boost::serialization::make_nvp("preferences", self);
    });
}

C_OrventaPreferences* C_OrventaPreferences::getInstance()
{
    if (ms_Instance)
        return ms_Instance;
    C_OrventaPreferences* instance = new C_OrventaPreferences();
    try
    {
        instance->setDefaults();
        instance->load();
        try
        {
            if (!instance->m_LeaveFileAsItIs)
                instance->save();
        }
        catch (const C_ZarkelException& e)
        {
            // The system's texts are Windows-1252; the notifier takes them as
            // the file system gives paths.
            notifyUser(C_CaracterSetConversions::Latin1ToLocal(e.what()));
        }
    }
    catch (...)
    {
        delete instance;
        throw;
    }
    ms_Instance = instance;
    return ms_Instance;
}

void C_OrventaPreferences::notifyUser(const std::string& message)
{
    if (ms_Notifier)
        ms_Notifier(message);
    else
        std::cerr << message << std::endl;
}

void C_OrventaPreferences::setUserNotifier(Notifier notifier) { ms_Notifier = std::move(notifier); }

void C_OrventaPreferences::resetInstanceForTests()
{
    delete ms_Instance;
    ms_Instance = nullptr;
}

std::string& C_OrventaPreferences::getLanguage() { return getInstance()->m_Language; }
void C_OrventaPreferences::setLanguage(const std::string& language) { getInstance()->m_Language = language; }
int C_OrventaPreferences::getSolarRessourceModel() { return getInstance()->m_SolarRessourceModel; }
void C_OrventaPreferences::setSolarRessourceModel(int model) { getInstance()->m_SolarRessourceModel = model; }
std::string& C_OrventaPreferences::getUserDataBasePath() { return getInstance()->m_UserDataBasePath; }
void C_OrventaPreferences::setUserDataBasePath(const std::string& path) { getInstance()->m_UserDataBasePath = path; }
bool C_OrventaPreferences::getShowSplashScreenOnStartup() { return getInstance()->m_ShowSplashScreenOnStartup; }
void C_OrventaPreferences::setShowSplashScreenOnStartup(bool show)
{
    getInstance()->m_ShowSplashScreenOnStartup = show;
}
std::string C_OrventaPreferences::getDBServerUrl() { return getInstance()->m_DBServerUrl; }
void C_OrventaPreferences::setDBServerUrl(const std::string& url) { getInstance()->m_DBServerUrl = url; }
void C_OrventaPreferences::savePreferences() { getInstance()->save(); }
