#pragma once
// A country code with the country's name in the user's language.

#include <boost/serialization/nvp.hpp>
#include <boost/serialization/split_member.hpp>
#include <boost/serialization/string.hpp>
#include <boost/serialization/version.hpp>
#include <map>
#include <string>
#include <vector>

class C_Country
{
public:
    C_Country();
    C_Country(const C_Country& other);
    C_Country& operator=(const C_Country& other);
    ~C_Country();

    bool operator==(const C_Country& other) const;
    bool operator!=(const C_Country& other) const { return !(*this == other); }

    unsigned int getCode() const { return m_Code; }
    const std::string& getName() const { return m_Name; }
    void setCode(unsigned int code);

    // Code of the country whose name equals the given one, ignoring letter case,
    // in the current language or else in any other (a station file written in
    // another language); throws C_ZarkelException "Country : <name> is not in known country list".
    static unsigned int getCodeFromName(const std::string& name);
    static const std::vector<std::string>& getCountryNamesList();
    static void loadCountryNames();
    // Writes "../Data/Tavrell/CountryNames.xml" from the older country list
    // "../Data/Tavrell/OldBDD/CountryList.csv" (code = line, name = third field).
    static void convertCSVCountryList();

    static std::map<unsigned int, std::string>& ms_CountryNames;
    static const std::vector<std::string>& ms_CountryNamesList;

private:
    static void ensureNamesLoaded();
    void takeNameFromTable();

    unsigned int m_Code;
    std::string m_Name;

    friend class boost::serialization::access;
    template <class Archive> void save(Archive& ar, const unsigned int /*version*/) const
    {
        ar << boost::serialization::make_nvp("m_Code", m_Code);
        ar << boost::serialization::make_nvp("m_Name", m_Name);
    }
    // A code that the names file does not hold is refused (C_ImplausibleValue).
    template <class Archive> void load(Archive& ar, const unsigned int /*version*/)
    {
        unsigned int code = 0;
        ar >> boost::serialization::make_nvp("m_Code", code);
        ar >> boost::serialization::make_nvp("m_Name", m_Name);
        checkLoadedCode(code);
        m_Code = code;
        takeNameFromTable();
    }
    // A code the names file lacks is an unknown code
    // (LoadedValues::C_Bounds::unknownCode): told with the field's label
    // and the file's names, then read as the first code of the file.
    static void checkLoadedCode(unsigned int& code);
    BOOST_SERIALIZATION_SPLIT_MEMBER()
};

BOOST_CLASS_VERSION(C_Country, 1)
