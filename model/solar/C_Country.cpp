/*
 * Pairs a country code with a copy of its name, taken from one names table that all country
 * objects share. Default construction, a name search and a list request each make sure the table
 * is loaded; copying or setting a code just looks the name up again. A separate conversion routine
 * builds the names file from the older CSV list.
 */
#include "model/solar/C_Country.h"

#include "foundation/C_CSVFileParser.h"
#include "foundation/C_Utf8XmlOArchive.h"
#include "foundation/C_ZarkelException.h"
#include "model/solar/C_CodeNamesTable.h"
#include "platform/FileReplacement.h"

#include <boost/serialization/map.hpp>
#include <boost/serialization/utility.hpp>
#include <cstdio>
#include <fstream>

namespace
{
C_CodeNamesTable& namesTable()
{
    // Built on the first call, so the two static references below bind to a table that already
    // exists.
    static C_CodeNamesTable table("CountryNames.xml", "CountryNames");
    return table;
}
} // namespace

std::map<unsigned int, std::string>& C_Country::ms_CountryNames = namesTable().names();
const std::vector<std::string>& C_Country::ms_CountryNamesList = namesTable().sortedNames();

// The name stays empty: no lookup is made for this unset code, so no entry is added to the table
// for it.
C_Country::C_Country() : m_Code(0xFFFFFFFFu) { ensureNamesLoaded(); }

C_Country::C_Country(const C_Country& other) : m_Code(other.m_Code) { takeNameFromTable(); }

C_Country& C_Country::operator=(const C_Country& other)
{
    if (this != &other)
    {
        m_Code = other.m_Code;
        takeNameFromTable();
    }
    return *this;
}

C_Country::~C_Country() = default;

// The code alone decides, since the name follows from it and changes with the language.
bool C_Country::operator==(const C_Country& other) const { return m_Code == other.m_Code; }

void C_Country::takeNameFromTable() { m_Name = namesTable().nameOf(m_Code); }

void C_Country::setCode(unsigned int code)
{
    m_Code = code;
    takeNameFromTable();
}

void C_Country::checkLoadedCode(unsigned int& code) { namesTable().checkLoadedCode(code, "LABEL_COUNTRY"); }

void C_Country::loadCountryNames() { namesTable().ensureLoaded(); }

void C_Country::ensureNamesLoaded() { namesTable().ensureLoaded(); }

unsigned int C_Country::getCodeFromName(const std::string& name)
{
    ensureNamesLoaded();
    // Just a starting value: a failed search leaves it unchanged and ends in the exception, so 0
    // is returned only for a real match.
    unsigned int code = 0;
    if (!namesTable().findCodeInAnyLanguage(name, code))
        throw C_ZarkelException("Country : " + name + " is not in known country list");
    return code;
}

const std::vector<std::string>& C_Country::getCountryNamesList()
{
    ensureNamesLoaded();
    return ms_CountryNamesList;
}

void C_Country::convertCSVCountryList()
{
    // Read everything first: a bad list writes no file.
    C_CSVFileParser parser("../Data/Tavrell/OldBDD/CountryList.csv");
    std::map<unsigned int, std::string> names;
    // The first line gets code 0, so reordering the list would change the codes.
    for (int i = 0; i < parser.getNbLines(); ++i)
        names[static_cast<unsigned int>(i)] = parser.getElement(i, 2);

    const std::string target = "../Data/Tavrell/CountryNames.xml";
    const std::string temporary = target + ".tmp";
    bool written = false;
    {
        std::ofstream out(temporary);
        if (!out)
            throw C_ZarkelException("Error while opening file : " + temporary);
        {
            // The inner scope ends the archive before the stream is closed, because its destructor
            // writes the closing XML tags.
            C_Utf8XmlOArchive archive(out);
            archive << boost::serialization::make_nvp("CountryNames", names);
        }
        // Closing flushes the buffer, so a late write error such as a full disk shows in fail()
        // only afterwards.
        out.close();
        written = !out.fail();
    }
    // Flushed to the disk and renamed over the previous list (removed on failure).
    if (!written || Platform::replaceFile(temporary, target) != 0)
    {
        std::remove(temporary.c_str());
        throw C_ZarkelException("Error while writing file : " + target);
    }
}
