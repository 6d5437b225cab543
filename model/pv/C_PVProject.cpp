/*
 * Builds, copies and loads a project whose member objects refer to each other, and derives a few
 * values from its settings. Construction, copy and assignment end by linking the members, so the
 * pointers lead to this project's own objects. A load fills the members directly, then has them
 * checked against the project's ranges and the rules of its kind of installation. Unsaved changes
 * are found by serializing the project again and comparing the bytes with a recorded copy.
 */
#include "model/pv/C_PVProject.h"

#include "model/pv/BatterySizing.h"
#include "model/pv/ProjectTypeRules.h"

#include "catalogue/C_Bounds.h"
#include "catalogue/LabelTexts.h"
#include "catalogue/ValueFields.h"
#include "foundation/C_ZarkelException.h"

#include <boost/format.hpp>

#include <cmath>
#include <sstream>

// Each class built on the template has its own copy of these statics, so the values given here
// apply to projects alone.
template <>
std::string C_GenericDatabaseObject<C_PVProject>::ms_CollectionName = "Projects";
template <>
std::string C_GenericDatabaseObject<C_PVProject>::ms_FileExtension = ".orventa";
template <>
std::string C_GenericDatabaseObject<C_PVProject>::ms_BundleFileExtension = ".orventa.bundle";

// With these defaults the output is AC, so the automatic flag has no effect yet and the input
// voltage stays 600 V. It starts to follow the output only once the type becomes DC.
C_PVProject::C_PVProject()
    : C_GenericDatabaseObject<C_PVProject>(), m_OutputCurrentType(0), m_OutputVoltage(220.0), m_InputVoltage(600.0),
      m_InputVoltageAuto(DEFAULT_INPUT_VOLTAGE_AUTO), m_NoSunAutonomy(2.0), m_MeteoUncertainty(5.0),
      m_ModulesDirt(3.0), m_ModulesOlding(2.0), m_CaracteristicsSpreading(2.0)
{
    linkMembers();
}

C_PVProject::C_PVProject(const C_PVProject& other)
    : C_GenericDatabaseObject<C_PVProject>(other), m_ClientName(other.m_ClientName),
      m_ClientAdress(other.m_ClientAdress), m_ClientPhoneNumber(other.m_ClientPhoneNumber),
      m_ClientEmail(other.m_ClientEmail), m_OutputCurrentType(other.m_OutputCurrentType),
      m_OutputVoltage(other.m_OutputVoltage), m_InputVoltage(other.m_InputVoltage),
      m_InputVoltageAuto(other.m_InputVoltageAuto), m_NoSunAutonomy(other.m_NoSunAutonomy),
      m_MeteoUncertainty(other.m_MeteoUncertainty), m_ModulesDirt(other.m_ModulesDirt),
      m_ModulesOlding(other.m_ModulesOlding), m_CaracteristicsSpreading(other.m_CaracteristicsSpreading),
      m_PVSite(other.m_PVSite), m_MeteoStation(other.m_MeteoStation),
      m_EconomicParameters(other.m_EconomicParameters), m_HVConverter(other.m_HVConverter),
      m_PowerNeedsScenario(other.m_PowerNeedsScenario), m_PVFields(other.m_PVFields)
{
    linkMembers();
}

C_PVProject& C_PVProject::operator=(const C_PVProject& other)
{
    if (this == &other)
        return *this;
    C_GenericDatabaseObject<C_PVProject>::operator=(other);
    m_ClientName = other.m_ClientName;
    m_ClientAdress = other.m_ClientAdress;
    m_ClientPhoneNumber = other.m_ClientPhoneNumber;
    m_ClientEmail = other.m_ClientEmail;
    m_OutputCurrentType = other.m_OutputCurrentType;
    m_OutputVoltage = other.m_OutputVoltage;
    m_InputVoltage = other.m_InputVoltage;
    m_InputVoltageAuto = other.m_InputVoltageAuto;
    m_NoSunAutonomy = other.m_NoSunAutonomy;
    m_MeteoUncertainty = other.m_MeteoUncertainty;
    m_ModulesDirt = other.m_ModulesDirt;
    m_ModulesOlding = other.m_ModulesOlding;
    m_CaracteristicsSpreading = other.m_CaracteristicsSpreading;
    m_PVSite = other.m_PVSite;
    m_MeteoStation = other.m_MeteoStation;
    m_EconomicParameters = other.m_EconomicParameters;
    m_HVConverter = other.m_HVConverter;
    m_PowerNeedsScenario = other.m_PowerNeedsScenario;
    m_PVFields = other.m_PVFields;
    // Linking comes after the last member assignment, so that no link taken over from the source's
    // members survives. Moving a project also ends in a copy and this linking, since the class
    // declares no move operations.
    linkMembers();
    return *this;
}

C_PVProject::~C_PVProject() = default;

void C_PVProject::linkMembers()
{
    // The addresses given out are those of members held by value: they stay valid as long as this
    // project lives, whatever is later assigned to those members.
    m_PVFields.setPVProject(this);
    m_PVFields.setPVSite(&m_PVSite);
    m_EconomicParameters.setFieldsGroup(&m_PVFields);
    m_MeteoStation.setPVSite(&m_PVSite);
    // The station has its site by now, before the site receives the station and computes its
    // tables from it.
    m_PVSite.setMeteoStation(&m_MeteoStation);
    m_PowerNeedsScenario.setFieldsGroup(&m_PVFields);
}

void C_PVProject::setPVFields(const C_PVFieldsGroup& fields)
{
    // The group is assigned in place, so the economic parameters and the needs scenario still
    // point at a valid group. Binding must follow, or the group could keep the project of its
    // source.
    m_PVFields = fields;
    m_PVFields.setPVProject(this);
}

void C_PVProject::setOutputVoltage(double voltage)
{
    // Written as a negated test so that NaN, which fails every comparison, is refused along with
    // 0, negative values and infinity. The throw comes before the assignment, which leaves the old
    // voltage in place.
    if (!(voltage > 0.0 && std::isfinite(voltage)))
        throw C_ZarkelException((boost::format("The output voltage must be greater than 0 V : %1%") % voltage).str());
    m_OutputVoltage = voltage;
}

void C_PVProject::boundLoadedValues()
{
    using namespace ValueFields;
    // The project's own values are those of the project screen.
    static const std::string noOwner;
    LoadedValues::C_Bounds bounds("ProjectsIhm.xml", noOwner);
    // These values are handled as the archive left them, without passing through the setters, so
    // the check in setOutputVoltage plays no part in a load.
    bounds.in(PROJECT_OUTPUT_VOLTAGE, m_OutputVoltage);
    bounds.in(PROJECT_INPUT_VOLTAGE, m_InputVoltage);
    bounds.in(PROJECT_AUTONOMY, m_NoSunAutonomy);
    bounds.in(PROJECT_METEO_UNCERTAINTY, m_MeteoUncertainty);
    bounds.in(PROJECT_MODULES_DIRT, m_ModulesDirt);
    bounds.in(PROJECT_MODULES_AGEING, m_ModulesOlding);
    bounds.in(PROJECT_SPREADING, m_CaracteristicsSpreading);
    // 0 AC, 1 DC, as the project screen lists them.
    if (m_OutputCurrentType > DC_OUTPUT)
    {
        bounds.unknownCode(nullptr, "LABEL_CURRENTTYPE", m_OutputCurrentType,
                           {LabelTexts::of("ProjectsIhm.xml", "LABEL_ACCURRENT"),
                            LabelTexts::of("ProjectsIhm.xml", "LABEL_DCCURRENT")});
        // Should unknownCode return, a stored type such as 7 becomes 0 here, so that a completed
        // load leaves either AC or DC.
        m_OutputCurrentType = AC_OUTPUT;
    }
    // A type the list lacks is told as such (checkLoadedIds), not by the
    // fields it cannot hold.
    bool typeListed = ms_TypesList.empty();
    // An empty list counts every type as listed, so the field count is still checked when there
    // are no types to compare with. With a filled list, type 3 holding two fields is ruled out
    // below if the list has type 3, and passed over if it does not.
    for (const auto& entry : ms_TypesList)
        typeListed = typeListed || entry.second == getTypeId();
    const unsigned int fieldsCount = m_PVFields.getFieldsCount();
    if (typeListed && !allowsFieldsCount(getTypeId(), fieldsCount))
        bounds.ruledOut(LabelTexts::rangesMessage("LABEL_LOADED_ONE_FIELD",
                                                  {LabelTexts::of("ProjectsIhm.xml", "LABEL_PROJECTTYPE"),
                                                   getTypeName(), std::to_string(fieldsCount)}));
}

bool C_PVProject::allowsFieldsCount(unsigned int typeId, unsigned int fieldsCount)
{
    return ProjectTypeRules::allowsFieldsCount(typeId, fieldsCount);
}

// Not const, because the derived voltage replaces the stored one: a 24 V DC output gives 31 V, a
// 48 V one 62 V. A voltage set by the designer is lost at the first call made while the input
// follows the output.
double C_PVProject::getInputVoltage()
{
    if (inputVoltageFollowsOutput())
        m_InputVoltage = m_OutputVoltage * (31.0 / 24.0);
    return m_InputVoltage;
}

double C_PVProject::getAutonomyBatteryCapacity() const
{
    // The sizing decides what a project without storage needs: nothing.
    return BatterySizing::autonomyBatteryCapacity(getTypeId(), m_PVFields.getMeanUnloadDeepness(),
                                                  m_PowerNeedsScenario.getDayMeanNeedsAh(), m_NoSunAutonomy);
}

std::string C_PVProject::fileForm() const
{
    std::ostringstream out(std::ios::out | std::ios::binary);
    {
        // The inner block destroys the archive before the stream is read, so that whatever it
        // still has to write is in the returned bytes.
        boost::archive::portable_binary_oarchive ar(out);
        ar << *this;
    }
    return out.str();
}

void C_PVProject::markUnchanged() { m_UnchangedForm = fileForm(); }

// The test for a recorded form comes first and spares the serialization when there is none.
// Otherwise each call serializes the whole project, which matters to callers that ask often. Since
// bytes are compared, changing the output voltage from 220 to 230 and back counts as no change.
bool C_PVProject::hasChanged() const { return m_UnchangedForm.empty() || fileForm() != m_UnchangedForm; }
