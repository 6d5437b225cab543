#include "foundation/I_StringsLocalizer.h"

#include "foundation/C_ZarkelException.h"

#include "foundation/C_CheckedXmlIArchive.h"
#include <boost/filesystem/operations.hpp>
#include <boost/format.hpp>
#include <boost/serialization/map.hpp>
#include <boost/serialization/nvp.hpp>
#include <boost/serialization/string.hpp>
#include <boost/serialization/utility.hpp>

#include <algorithm>
#include <fstream>

std::vector<std::string> I_StringsLocalizer::ms_LanguageList;
std::vector<I_StringsLocalizer*> I_StringsLocalizer::ms_LocalizersList;
bool I_StringsLocalizer::ms_ClassIsInitialized = false;
unsigned int I_StringsLocalizer::ms_CurrentLanguageIndex = 0;
std::string I_StringsLocalizer::ms_PathToLanguageListFile;

namespace
{
// The language list in the layout of a serialized std::vector<std::string>
// ("count", "item_version", then "count" elements "item"). The count is
// checked against the size of the file before anything is reserved: every
// item takes at least the bytes of its empty element.
class LanguageListReader
{
public:
    LanguageListReader(std::vector<std::string>& names, std::uintmax_t fileSize)
        : m_Names(names), m_FileSize(fileSize)
    {
    }

    template <class Archive>
    void serialize(Archive& archive, const unsigned int /*version*/)
    {
        boost::serialization::collection_size_type count;
        archive >> boost::serialization::make_nvp("count", count);
        if (boost::serialization::library_version_type(3) < archive.get_library_version())
        {
            boost::serialization::item_version_type itemVersion(0);
            archive >> boost::serialization::make_nvp("item_version", itemVersion);
        }
        const std::uintmax_t smallestItem = sizeof("<item/>") - 1;
        if (static_cast<std::uintmax_t>(count) > m_FileSize / smallestItem)
            throw C_ZarkelException((boost::format("Invalid language count %u") % std::size_t(count)).str());
        m_Names.reserve(count);
        for (std::size_t i = 0; i < count; ++i)
        {
            std::string name;
            archive >> boost::serialization::make_nvp("item", name);
            m_Names.push_back(name);
        }
    }

private:
    std::vector<std::string>& m_Names;
    std::uintmax_t m_FileSize;
};

// Opens a file of the language directory for reading; the error names the
// file in its native form.
void openForReading(std::ifstream& stream, const std::string& nativeName)
{
    stream.open(nativeName);
    if (!stream)
        throw C_ZarkelException("Error while opening file : " + nativeName);
}

// The failure of a read, told with the file's name. Our own checks say what
// is wrong in their words; a library's text (the archive's "input stream
// error", "unregistered class", ...) means nothing to the user and gives way
// to what the file is not.
C_ZarkelException deserializationError(const std::exception& e, const std::string& nativeName,
                                       const char* whatItIsNot)
{
    const std::string cause =
        dynamic_cast<const C_ZarkelException*>(&e) != nullptr ? std::string(e.what()) : std::string(whatItIsNot);
    return C_ZarkelException(cause + "\nError while deserializing file : " + nativeName);
}

const char* const NOT_A_LABEL_FILE = "not an Orventa label file, or damaged";
const char* const NOT_A_LANGUAGE_LIST = "not an Orventa language list, or damaged";

// Reads one label file into labels. Every failure names the file.
void readLabelFile(const std::string& nativeName, std::map<std::string, std::string>& labels)
{
    std::ifstream stream;
    openForReading(stream, nativeName);
    try
    {
        // A header that is not valid is the file's fault too: told with its name.
        C_CheckedXmlIArchive archive(stream);
        archive >> boost::serialization::make_nvp("labels_list", labels);
        archive.finish();
    }
    catch (const std::exception& e)
    {
        throw deserializationError(e, nativeName, NOT_A_LABEL_FILE);
    }
}
} // namespace

I_StringsLocalizer::I_StringsLocalizer(const std::string& fileName)
{
    ms_LocalizersList.push_back(this);
    try
    {
        m_StringsFileNames.push_back(fileName);
        reloadStrings();
    }
    catch (...)
    {
        unregister();
        throw;
    }
}

I_StringsLocalizer::~I_StringsLocalizer() { unregister(); }

void I_StringsLocalizer::unregister()
{
    const auto found = std::find(ms_LocalizersList.begin(), ms_LocalizersList.end(), this);
    if (found != ms_LocalizersList.end())
        ms_LocalizersList.erase(found);
}

void I_StringsLocalizer::setLabels() {}

void I_StringsLocalizer::addStringsFileName(const std::string& fileName)
{
    m_StringsFileNames.push_back(fileName);
    reloadStrings();
}

void I_StringsLocalizer::reloadStrings()
{
    const boost::filesystem::path languageDirectory = getPathToLanguageDir();
    std::map<std::string, std::string> strings;
    for (const std::string& fileName : m_StringsFileNames)
    {
        std::map<std::string, std::string> fileStrings;
        readLabelFile((languageDirectory / fileName).string(), fileStrings);
        // A key already loaded from an earlier file keeps its text.
        strings.insert(fileStrings.begin(), fileStrings.end());
    }
    m_Strings.swap(strings);
}

const std::string& I_StringsLocalizer::getString(const std::string& key) const
{
    const auto found = m_Strings.find(key);
    if (found == m_Strings.end())
        throw C_ZarkelException("StringLabel : " + key + " not found in " + getCurrentLanguage());
    return found->second;
}

void I_StringsLocalizer::initialize(const std::string& directory)
{
    const std::string nativeName = (boost::filesystem::path(directory) / "language_list.xml").string();
    std::ifstream stream;
    openForReading(stream, nativeName);
    boost::system::error_code error;
    std::uintmax_t fileSize = boost::filesystem::file_size(nativeName, error);
    if (error)
        fileSize = 0;
    std::vector<std::string> languages;
    try
    {
        C_CheckedXmlIArchive archive(stream);
        LanguageListReader reader(languages, fileSize);
        archive >> boost::serialization::make_nvp("languagelist", reader);
        archive.finish();
    }
    catch (const std::exception& e)
    {
        throw deserializationError(e, nativeName, NOT_A_LANGUAGE_LIST);
    }
    ms_PathToLanguageListFile = directory;
    ms_LanguageList.swap(languages);
    ms_ClassIsInitialized = true;
}

bool I_StringsLocalizer::isClassInitialized() { return ms_ClassIsInitialized; }

std::vector<std::string>& I_StringsLocalizer::getLanguageList() { return ms_LanguageList; }

std::string& I_StringsLocalizer::getCurrentLanguage()
{
    if (ms_CurrentLanguageIndex >= ms_LanguageList.size())
        throw C_ZarkelException("No language available: the language list is not loaded");
    return ms_LanguageList[ms_CurrentLanguageIndex];
}

boost::filesystem::path I_StringsLocalizer::getPathToLanguageDir()
{
    return (boost::filesystem::path(ms_PathToLanguageListFile) / getCurrentLanguage()).generic_string();
}

void I_StringsLocalizer::setLanguage(unsigned int index)
{
    if (index >= ms_LanguageList.size())
        throw C_ZarkelException("Language index " + (boost::format("%d not found") % index).str());
    ms_CurrentLanguageIndex = index;
    // By position in the live list: a screen's setLabels may create
    // localizers (appended, and loaded again here) or destroy others.
    for (std::size_t i = 0; i < ms_LocalizersList.size(); ++i)
    {
        I_StringsLocalizer* localizer = ms_LocalizersList[i];
        localizer->reloadStrings();
        localizer->setLabels();
    }
}

void I_StringsLocalizer::setLanguage(const std::string& name)
{
    const auto found = std::find(ms_LanguageList.begin(), ms_LanguageList.end(), name);
    if (found == ms_LanguageList.end())
        throw C_ZarkelException("Language : " + name + " not available");
    setLanguage(static_cast<unsigned int>(found - ms_LanguageList.begin()));
}
