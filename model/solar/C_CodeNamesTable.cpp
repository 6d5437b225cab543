#include "model/solar/C_CodeNamesTable.h"

#include "catalogue/C_OrventaPreferences.h"
#include "catalogue/C_Bounds.h"
#include "foundation/C_CheckedXmlIArchive.h"
#include "foundation/C_ZarkelException.h"

#include <algorithm>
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
} // namespace

C_CodeNamesTable::C_CodeNamesTable(const std::string& fileName, const std::string& elementName)
    : m_FileName(fileName), m_ElementName(elementName)
{
}

void C_CodeNamesTable::ensureLoaded()
{
    if (m_Loaded)
        return;
    const std::string path = "../Data/Tavrell/Language/" + C_OrventaPreferences::getLanguage() + "/" + m_FileName;
    m_Names.clear();
    {
        std::ifstream in(path);
        if (!in)
            throw C_ZarkelException("Error while opening file : " + path);
        C_CheckedXmlIArchive archive(in);
        std::map<unsigned int, std::string> read;
        archive >> boost::serialization::make_nvp(m_ElementName.c_str(), read);
        archive.finish();
        m_Names = read;
    }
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
    const std::string wanted = lowered(name);
    for (const auto& entry : m_Names)
        if (lowered(entry.second) == wanted)
        {
            code = entry.first;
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
