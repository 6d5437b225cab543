#pragma once
// The project document: the client, the electrical settings and loss
// percentages of the installation, and the site, meteo station, economic
// parameters, HV converter, electrical needs and PV fields it holds by value.
// Its type id selects the kind of installation: 0 grid-connected without
// batteries, 1 grid-connected through the HV converter, 2 batteries that cover
// network outages, 3 stand-alone with batteries.
//
// The project links its members to each other (non-owning pointers, never
// persisted): the fields group and its fields point at the project and its
// site, the economic parameters and the needs scenario at the fields group,
// the station and the site at each other. Construction, copy and assignment
// make these links; the member setters copy their argument and re-link nothing.
//
// A project file (".orventa") is a portable binary archive of the project.

#include "foundation/ArchiveLayout.h"
#include "catalogue/C_GenericDatabaseObject.h"
#include "model/pv/C_EconomicParameters.h"
#include "model/pv/C_HVConverter.h"
#include "model/pv/C_PVFieldsGroup.h"
#include "model/pv/C_PowerNeedsScenario.h"
#include "model/solar/C_MeteoStation.h"
#include "model/solar/C_PVSite.h"

#include <boost/serialization/split_member.hpp>

#include <string>

class C_PVProject : public C_GenericDatabaseObject<C_PVProject>
{
public:
    C_PVProject();
    // Copies and assignments take every member, the fields group included,
    // then link the copies to each other as the default constructor does, so
    // that no member of the copy points into the source. The state recorded by
    // markUnchanged is not taken: a copy starts without one, and an
    // assignment keeps the target's.
    C_PVProject(const C_PVProject& other);
    C_PVProject& operator=(const C_PVProject& other);
    ~C_PVProject() override;

    // ------------------------------------------------------------ members held by value
    C_PVSite& getPVSite() { return m_PVSite; }
    const C_PVSite& getPVSite() const { return m_PVSite; }
    void setPVSite(const C_PVSite& site) { m_PVSite = site; }
    C_MeteoStation& getMeteoStation() { return m_MeteoStation; }
    const C_MeteoStation& getMeteoStation() const { return m_MeteoStation; }
    void setMeteoStation(const C_MeteoStation& station) { m_MeteoStation = station; }
    C_EconomicParameters& getEconomicParameters() { return m_EconomicParameters; }
    const C_EconomicParameters& getEconomicParameters() const { return m_EconomicParameters; }
    void setEconomicParameters(const C_EconomicParameters& parameters) { m_EconomicParameters = parameters; }
    C_HVConverter& getHVConverter() { return m_HVConverter; }
    const C_HVConverter& getHVConverter() const { return m_HVConverter; }
    void setHVConverter(const C_HVConverter& converter) { m_HVConverter = converter; }
    C_PowerNeedsScenario& getPowerNeedsScenario() { return m_PowerNeedsScenario; }
    const C_PowerNeedsScenario& getPowerNeedsScenario() const { return m_PowerNeedsScenario; }
    // Takes the scenario with its source's fields-group link.
    void setPowerNeedsScenario(const C_PowerNeedsScenario& scenario) { m_PowerNeedsScenario = scenario; }
    C_PVFieldsGroup& getPVFields() { return m_PVFields; }
    const C_PVFieldsGroup& getPVFields() const { return m_PVFields; }
    // Takes the group, then binds it and its fields to this project (the site
    // link of the source group is kept).
    void setPVFields(const C_PVFieldsGroup& fields);

    // ------------------------------------------------------------ settings
    // The output current types: alternating current through inverters, or
    // direct current without an inverter stage.
    static constexpr unsigned int AC_OUTPUT = 0;
    static constexpr unsigned int DC_OUTPUT = 1;
    unsigned int getOutputCurrentType() const { return m_OutputCurrentType; }
    void setOutputCurrentType(unsigned int type) { m_OutputCurrentType = type; }
    double getOutputVoltage() const { return m_OutputVoltage; }
    // Needs and productions become charge through it: only a voltage above 0
    // is taken; any other throws C_ZarkelException and keeps the voltage.
    void setOutputVoltage(double voltage);
    // Whether the input voltage follows the output voltage rather than the
    // designer's: a DC output with the automatic flag set. The one rule of
    // the model and of the project screen, which then offers the voltage
    // for reading only.
    bool inputVoltageFollowsOutput() const { return m_OutputCurrentType == DC_OUTPUT && m_InputVoltageAuto; }
    // When it follows the output voltage (inputVoltageFollowsOutput), output x
    // 31/24 is stored first, then returned.
    double getInputVoltage();
    void setInputVoltage(double voltage) { m_InputVoltage = voltage; }
    bool getInputVoltageAuto() const { return m_InputVoltageAuto; }
    void setInputVoltageAuto(bool automatic) { m_InputVoltageAuto = automatic; }
    // Days of battery autonomy.
    double getNoSunAutonomy() const { return m_NoSunAutonomy; }
    void setNoSunAutonomy(double days) { m_NoSunAutonomy = days; }
    // Loss percentages.
    double getMeteoUncertainty() const { return m_MeteoUncertainty; }
    void setMeteoUncertainty(double percent) { m_MeteoUncertainty = percent; }
    double getModulesDirt() const { return m_ModulesDirt; }
    void setModulesDirt(double percent) { m_ModulesDirt = percent; }
    double getModulesOlding() const { return m_ModulesOlding; }
    void setModulesOlding(double percent) { m_ModulesOlding = percent; }
    double getCaracteristicsSpreading() const { return m_CaracteristicsSpreading; }
    void setCaracteristicsSpreading(double percent) { m_CaracteristicsSpreading = percent; }

    // ------------------------------------------------------------ client
    const std::string& getClientName() const { return m_ClientName; }
    void setClientName(const std::string& name) { m_ClientName = name; }
    const std::string& getClientAdress() const { return m_ClientAdress; }
    void setClientAdress(const std::string& adress) { m_ClientAdress = adress; }
    const std::string& getClientPhoneNumber() const { return m_ClientPhoneNumber; }
    void setClientPhoneNumber(const std::string& phoneNumber) { m_ClientPhoneNumber = phoneNumber; }
    const std::string& getClientEmail() const { return m_ClientEmail; }
    void setClientEmail(const std::string& email) { m_ClientEmail = email; }

    // ------------------------------------------------------------ kinds of installation
    // Whether a project of the type id may hold that many PV fields: the
    // kinds with batteries (type ids 2 and above) hold one field at most, the
    // grid-connected kinds any number.
    static bool allowsFieldsCount(unsigned int typeId, unsigned int fieldsCount);

    // ------------------------------------------------------------ battery sizing
    // Capacity (Ah) covering the days of autonomy plus five at the group's mean
    // depth of discharge; 0 for type ids 0 and 1 and without depth of discharge.
    double getAutonomyBatteryCapacity() const;

    // ------------------------------------------------------------ unsaved changes
    // Records the project as it is now as the state of its file (after a load
    // or a save).
    void markUnchanged();
    // Whether anything that a project file holds differs from the state
    // recorded by the last markUnchanged; true when none was recorded. The
    // project's file form (its portable binary archive) is compared, so every
    // edit counts and nothing computed does.
    bool hasChanged() const;
    // The bytes a project file of the project holds.
    std::string fileForm() const;

private:
    friend class boost::serialization::access;

    // The six objects first, then the numbers, the client and the flag.
    template <class Archive>
    void save(Archive& ar, const unsigned int /*version*/) const
    {
        C_PVProject& self = const_cast<C_PVProject&>(*this);
        self.serializeVersion1Items(ar);
        ar& boost::serialization::make_nvp("m_InputVoltageAuto", self.m_InputVoltageAuto);
    }

    // A project stored before the flag existed gets the flag's default, not
    // the value of the project it is read into.
    template <class Archive>
    void load(Archive& ar, const unsigned int version)
    {
        serializeVersion1Items(ar);
        if (version >= 2)
            ar& boost::serialization::make_nvp("m_InputVoltageAuto", m_InputVoltageAuto);
        else
            m_InputVoltageAuto = DEFAULT_INPUT_VOLTAGE_AUTO;
        boundLoadedValues();
    }

    // Bounds what a load read to its range (catalogue/ValueFields.h,
    // LoadedValues::C_Bounds): the voltages, the loss percentages and the
    // autonomy; throws C_ImplausibleValue for an output current type that is
    // neither AC nor DC, and for a kind of installation with more PV fields
    // than it may hold.
    void boundLoadedValues();

    BOOST_SERIALIZATION_SPLIT_MEMBER()

    template <class Archive>
    void serializeVersion1Items(Archive& ar)
    {
        using boost::serialization::make_nvp;
        ar& make_nvp("C_GenericDatabaseObjectC_PVProject",
                     boost::serialization::base_object<C_GenericDatabaseObject<C_PVProject>>(*this));
        ar& make_nvp("m_PVSite", m_PVSite);
        ar& make_nvp("m_MeteoStation", m_MeteoStation);
        ar& make_nvp("m_PVFields", m_PVFields);
        ar& make_nvp("m_PowerNeedsScenario", m_PowerNeedsScenario);
        ar& make_nvp("m_HVConverter", m_HVConverter);
        ar& make_nvp("m_EconomicParameters", m_EconomicParameters);
        ar& make_nvp("m_OutputCurrentType", m_OutputCurrentType);
        ar& make_nvp("m_OutputVoltage", m_OutputVoltage);
        ar& make_nvp("m_InputVoltage", m_InputVoltage);
        ar& make_nvp("m_NoSunAutonomy", m_NoSunAutonomy);
        ar& make_nvp("m_MeteoUncertainty", m_MeteoUncertainty);
        ar& make_nvp("m_ModulesDirt", m_ModulesDirt);
        ar& make_nvp("m_ModulesOlding", m_ModulesOlding);
        ar& make_nvp("m_CaracteristicsSpreading", m_CaracteristicsSpreading);
        ar& make_nvp("m_ClientName", m_ClientName);
        ar& make_nvp("m_ClientAdress", m_ClientAdress);
        ar& make_nvp("m_ClientPhoneNumber", m_ClientPhoneNumber);
        ar& make_nvp("m_ClientEmail", m_ClientEmail);
    }

    // Binds the group and its fields to this project and its site, the
    // economics and the needs to the group, the station and the site to each
    // other (the site then computes its tables from the station).
    void linkMembers();

    static constexpr bool DEFAULT_INPUT_VOLTAGE_AUTO = true;

    std::string m_ClientName;
    std::string m_ClientAdress;
    std::string m_ClientPhoneNumber;
    std::string m_ClientEmail;
    unsigned int m_OutputCurrentType;
    double m_OutputVoltage;
    double m_InputVoltage;
    bool m_InputVoltageAuto;
    double m_NoSunAutonomy;
    double m_MeteoUncertainty;
    double m_ModulesDirt;
    double m_ModulesOlding;
    double m_CaracteristicsSpreading;
    C_PVSite m_PVSite;
    C_MeteoStation m_MeteoStation;
    C_EconomicParameters m_EconomicParameters;
    C_HVConverter m_HVConverter;
    C_PowerNeedsScenario m_PowerNeedsScenario;
    C_PVFieldsGroup m_PVFields;
    // The file form recorded by markUnchanged; empty: none.
    std::string m_UnchangedForm;
};

BOOST_CLASS_VERSION(C_PVProject, 2)
BOOST_CLASS_TRACKING(C_PVProject, boost::serialization::track_never)
