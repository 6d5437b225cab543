#pragma once
// One of the eight climate types, with its localised name and thirteen monthly
// series of typical values that can seed a meteo station.

#include <boost/serialization/nvp.hpp>
#include <boost/serialization/split_member.hpp>
#include <boost/serialization/string.hpp>
#include <boost/serialization/version.hpp>
#include <map>
#include <string>
#include <vector>

class C_Climate
{
public:
    C_Climate();
    C_Climate(const C_Climate& other);
    C_Climate& operator=(const C_Climate& other);
    ~C_Climate();

    bool operator==(const C_Climate& other) const;
    bool operator!=(const C_Climate& other) const { return !(*this == other); }

    unsigned int getCode() const { return m_Code; }
    const std::string& getName() const { return m_Name; }
    void setCode(unsigned int code);
    // Assigns the code's default table to the thirteen series (codes 0 to 7);
    // any other code leaves them as they are.
    void updateDefaultData();

    const std::vector<double>& getAirTemperatureData() const { return m_AirTemperatureData; }
    const std::vector<double>& getWaterTemperatureData() const { return m_WaterTemperatureData; }
    const std::vector<double>& getWindSpeedData() const { return m_WindSpeedData; }
    const std::vector<double>& getMonthInsolationData() const { return m_MonthInsolationData; }
    const std::vector<double>& getGlobalInsolationData() const { return m_GlobalInsolationData; }
    const std::vector<double>& getDirectRadiationData() const { return m_DirectRadiationData; }
    const std::vector<double>& getDiffuseRadiationData() const { return m_DiffuseRadiationData; }
    const std::vector<double>& getSolarFractionData() const { return m_SolarFractionData; }
    const std::vector<double>& getLinkTroubleData() const { return m_LinkTroubleData; }
    const std::vector<double>& getParameter_cData() const { return m_Parameter_cData; }
    const std::vector<double>& getParameter_aData() const { return m_Parameter_aData; }
    const std::vector<double>& getParameter_D10Data() const { return m_Parameter_D10Data; }
    const std::vector<double>& getRainData() const { return m_RainData; }

    // Code of the climate whose name equals the given (local character set)
    // name, ignoring letter case, in the current language or else in any
    // other (a station file written in another language); throws C_ZarkelException "Climate : <name>..."
    static unsigned int getCodeFromName(const std::string& name);
    static const std::vector<std::string>& getClimateNamesList();
    static void loadClimateNames();

    static std::map<unsigned int, std::string>& ms_ClimateNames;
    static const std::vector<std::string>& ms_ClimateNamesList;

private:
    static void ensureNamesLoaded();
    void takeNameFromTable();

    unsigned int m_Code;
    std::string m_Name;
    std::vector<double> m_AirTemperatureData;
    std::vector<double> m_WaterTemperatureData;
    std::vector<double> m_WindSpeedData;
    std::vector<double> m_MonthInsolationData;
    std::vector<double> m_GlobalInsolationData;
    std::vector<double> m_DirectRadiationData;
    std::vector<double> m_DiffuseRadiationData;
    std::vector<double> m_SolarFractionData;
    std::vector<double> m_LinkTroubleData;
    std::vector<double> m_Parameter_cData;
    std::vector<double> m_Parameter_aData;
    std::vector<double> m_Parameter_D10Data;
    std::vector<double> m_RainData;

    friend class boost::serialization::access;
    template <class Archive> void save(Archive& ar, const unsigned int /*version*/) const
    {
        ar << boost::serialization::make_nvp("m_Code", m_Code);
        ar << boost::serialization::make_nvp("m_Name", m_Name);
    }
    // The stored name is informative only: a loaded climate shows the name of
    // the current names table and the series of its code. A code that the
    // names file does not hold is refused (C_ImplausibleValue).
    template <class Archive> void load(Archive& ar, const unsigned int /*version*/)
    {
        unsigned int code = 0;
        ar >> boost::serialization::make_nvp("m_Code", code);
        ar >> boost::serialization::make_nvp("m_Name", m_Name);
        checkLoadedCode(code);
        m_Code = code;
        takeNameFromTable();
        updateDefaultData();
    }
    // A code the names file lacks is an unknown code
    // (LoadedValues::C_Bounds::unknownCode): told with the field's label
    // and the file's names, then read as the first code of the file.
    static void checkLoadedCode(unsigned int& code);
    BOOST_SERIALIZATION_SPLIT_MEMBER()
};

BOOST_CLASS_VERSION(C_Climate, 1)
