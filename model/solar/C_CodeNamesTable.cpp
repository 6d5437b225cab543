#include "model/solar/C_CodeNamesTable.h"

#include "catalogue/C_OrventaPreferences.h"
#include "catalogue/C_Bounds.h"
#include "foundation/C_CheckedXmlIArchive.h"
#include "foundation/C_ZarkelException.h"

#include <algorithm>
#include <boost/filesystem.hpp>
#include <boost/serialization/map.hpp>
#include <boost/serialization/nvp.hpp>
#include <boost/serialization/string.hpp>
#include <boost/serialization/utility.hpp>
#include <cctype>
#include <fstream>
#include <locale>

namespace
{
std::string lowered(const std::string& text)
{
    std::string out(text);
    const std::locale locale;
    for (char& c : out)
        c = std::tolower(c, locale);
    return out;
}

// The smallest code of names whose name equals name, the case of the letters
// the global locale lowers ignored.
bool findIn(const std::map<unsigned int, std::string>& names, const std::string& name, unsigned int& code)
{
    const std::string wanted = lowered(name);
    for (const auto& entry : names)
        if (lowered(entry.second) == wanted)
        {
            code = entry.first;
            return true;
        }
    return false;
}
} // namespace

// Where the languages' folders lie, relative to the program's folder.
const char* const LANGUAGES_FOLDER = "../Data/Tavrell/Language";

C_CodeNamesTable::C_CodeNamesTable(const std::string& fileName, const std::string& elementName)
    : m_FileName(fileName), m_ElementName(elementName)
{
}

std::map<unsigned int, std::string> C_CodeNamesTable::readNames(const std::string& language) const
{
    const std::string path = std::string(LANGUAGES_FOLDER) + "/" + language + "/" + m_FileName;
    std::ifstream in(path);
    if (!in)
        throw C_ZarkelException("Error while opening file : " + path);
    C_CheckedXmlIArchive archive(in);
    std::map<unsigned int, std::string> read;
    archive >> boost::serialization::make_nvp(m_ElementName.c_str(), read);
    archive.finish();
    return read;
}

void C_CodeNamesTable::ensureLoaded()
{
    if (m_Loaded)
        return;
    m_Names = readNames(C_OrventaPreferences::getLanguage());
    for (const auto& entry : m_Names)
    {
        m_SortedNames.push_back(entry.second);
        m_FileCodes.insert(entry.first);
    }
    std::sort(m_SortedNames.begin(), m_SortedNames.end());
    m_Loaded = true;
}

const std::string& C_CodeNamesTable::nameOf(unsigned int code) { return m_Names[code]; }

bool C_CodeNamesTable::findCode(const std::string& name, unsigned int& code) const
{
    return findIn(m_Names, name, code);
}

bool C_CodeNamesTable::findCodeInAnyLanguage(const std::string& name, unsigned int& code)
{
    if (findCode(name, code))
        return true;
    // The languages in the order of their folders' names, so that a name
    // that two languages give two codes always finds the same one.
    std::vector<std::string> languages;
    boost::system::error_code error;
    for (boost::filesystem::directory_iterator it(LANGUAGES_FOLDER, error), end; !error && it != end;
         it.increment(error))
        if (boost::filesystem::is_directory(it->status()))
            languages.push_back(it->path().filename().string());
    std::sort(languages.begin(), languages.end());
    for (const std::string& language : languages)
    {
        auto other = m_OtherLanguages.find(language);
        if (other == m_OtherLanguages.end())
        {
            std::map<unsigned int, std::string> names;
            try
            {
                names = readNames(language);
            }
            catch (const std::exception&)
            {
                names.clear(); // a language without this file names nothing
            }
            other = m_OtherLanguages.emplace(language, std::move(names)).first;
        }
        if (findIn(other->second, name, code))
            return true;
    }
    return false;
}

void C_CodeNamesTable::checkLoadedCode(unsigned int& code, const char* labelKey)
{
    ensureLoaded();
    if (holds(code))
        return;
    // The station editor's field.
    std::vector<std::string> choices;
    unsigned int first = 0;
    for (const auto& entry : m_Names)
        if (holds(entry.first))
        {
            if (choices.empty())
                first = entry.first;
            choices.push_back(entry.second);
        }
    static const std::string noOwner;
    LoadedValues::C_Bounds(nullptr, noOwner).unknownCode("MeteoStationsIhm.xml", labelKey, code, choices);
    code = first;
}
