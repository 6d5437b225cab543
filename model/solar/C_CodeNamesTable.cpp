/*
 * Reads a map of codes to names from the current language's XML file, once and on demand, and
 * answers lookups in both directions. nameOf can add codes to the map afterwards, so the file's
 * own codes are kept in a separate set. ensureLoaded has to run before nameOf for the file's names
 * to be found.
 */
#include "model/solar/C_CodeNamesTable.h"

#include "catalogue/C_OrventaPreferences.h"
#include "catalogue/C_Bounds.h"
#include "catalogue/NamesInAnyLanguage.h"
#include "foundation/C_CheckedXmlIArchive.h"
#include "foundation/C_ZarkelException.h"
#include "foundation/I_StringsLocalizer.h"

#include <algorithm>
#include <boost/serialization/map.hpp>
#include <boost/serialization/nvp.hpp>
#include <boost/serialization/string.hpp>
#include <boost/serialization/utility.hpp>
#include <fstream>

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
    // The element name given at construction has to match the one in the file.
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
    // Set last: if readNames throws, the table stays unloaded and empty, and the next call tries
    // again.
    m_Loaded = true;
}

// The index operator inserts an empty name for an unknown code, so this method cannot be const.
// Map entries do not move, so later insertions leave the returned reference valid.
const std::string& C_CodeNamesTable::nameOf(unsigned int code) { return m_Names[code]; }

bool C_CodeNamesTable::findCodeInAnyLanguage(const std::string& name, unsigned int& code) const
{
    // The table's names are searched with the files: they hold the codes
    // that nameOf added, with their empty names.
    const NamesInAnyLanguage::HeldNames held = [this](const NamesInAnyLanguage::Visit& visit) {
        for (const auto& entry : m_Names)
            visit(entry.second, entry.first);
    };
    return NamesInAnyLanguage::find(LANGUAGES_FOLDER, I_StringsLocalizer::getLanguageList(), m_FileName,
                                    m_ElementName, NamesInAnyLanguage::Form::ID_TO_NAME, held, name, code);
}

void C_CodeNamesTable::checkLoadedCode(unsigned int& code, const char* labelKey)
{
    ensureLoaded();
    if (holds(code))
        return;
    // The station editor's field.
    std::vector<std::string> choices;
    // The map is ordered, so this becomes the smallest code of the file: with codes 0 to 7, a
    // loaded 12 is read as 0. It stays 0 if the file has no names.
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
