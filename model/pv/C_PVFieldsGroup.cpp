/*
 * Forms the totals, validity counts and battery figures of an installation by walking its list of
 * fields on each call. Binding stores a site and a project on the group and passes them to the
 * fields, and fields added later take the same links. computeProduction() has to run before the
 * production totals are read, since these only add up what the fields hold. The specific
 * productions and the weighted means are then built on those sums, with the group's peak power as
 * divisor. The battery capacity comes last in the chain: it needs the bound project and the mean
 * depth of discharge.
 */
#include "model/pv/C_PVFieldsGroup.h"

#include "catalogue/ValueRanges.h"
#include "foundation/C_ZarkelException.h"
#include "foundation/MathsConstants.h"
#include "model/pv/BatterySizing.h"
#include "model/pv/C_PVProject.h"
#include "model/pv/ProjectTypeRules.h"
#include "model/pv/SitePlaneKeeper.h"

#include <algorithm>
#include <memory>

template <>
std::string C_GenericDatabaseObject<C_PVFieldsGroup>::ms_CollectionName = "FieldGroups";
template <>
std::string C_GenericDatabaseObject<C_PVFieldsGroup>::ms_FileExtension = ".fieldgroup.xml";
template <>
std::string C_GenericDatabaseObject<C_PVFieldsGroup>::ms_BundleFileExtension = ".fieldgroups.bundle";

C_PVFieldsGroup::C_PVFieldsGroup() : m_BoundSite(nullptr), m_BoundProject(nullptr) {}

// Members are listed by hand here and in operator=, so a new member has to be added to both or
// copies will silently lose it.
C_PVFieldsGroup::C_PVFieldsGroup(const C_PVFieldsGroup& other)
    : C_GenericDatabaseObject<C_PVFieldsGroup>(other), m_Comment(other.m_Comment), m_FieldsList(other.m_FieldsList),
      m_BoundSite(other.m_BoundSite), m_BoundProject(other.m_BoundProject)
{
}

C_PVFieldsGroup& C_PVFieldsGroup::operator=(const C_PVFieldsGroup& other)
{
    if (this == &other)
        return *this;
    C_GenericDatabaseObject<C_PVFieldsGroup>::operator=(other);
    m_Comment = other.m_Comment;
    m_FieldsList = other.m_FieldsList;
    m_BoundSite = other.m_BoundSite;
    m_BoundProject = other.m_BoundProject;
    return *this;
}

C_PVFieldsGroup::~C_PVFieldsGroup() = default;

void C_PVFieldsGroup::setPVSite(C_PVSite* site)
{
    // The group keeps the link for itself as well, because addField() reads it to bind the fields
    // created later.
    m_BoundSite = site;
    for (C_PVField& field : m_FieldsList)
        field.setPVSite(site);
}

void C_PVFieldsGroup::setPVProject(C_PVProject* project)
{
    m_BoundProject = project;
    for (C_PVField& field : m_FieldsList)
        field.setPVProject(project);
}

C_PVField& C_PVFieldsGroup::getField(int i)
{
    // Only negative indexes are redirected to 0. The caller keeps i below getFieldsCount(), so an
    // empty group has no valid index at all. The reference stays good only until the list is
    // changed by addField(), removeField() or an assignment.
    return m_FieldsList[i < 0 ? 0 : i];
}

const C_PVField& C_PVFieldsGroup::getField(int i) const
{
    return m_FieldsList[i < 0 ? 0 : i];
}

void C_PVFieldsGroup::addField()
{
    C_PVField field;
    if (m_BoundSite)
        field.setPVSite(m_BoundSite);
    if (m_BoundProject)
        field.setPVProject(m_BoundProject);
    // The links are set before this line because the list stores a copy of the local field.
    // Growing the vector may move its elements, which ends references obtained from getField().
    m_FieldsList.push_back(field);
}

void C_PVFieldsGroup::removeField(int i)
{
    // Unlike in getField(), a negative index is not redirected: i must lie between 0 and
    // getFieldsCount() - 1.
    m_FieldsList.erase(m_FieldsList.begin() + i);
}

void C_PVFieldsGroup::computeProduction()
{
    // As every field's own run, with each site given its plane back once,
    // after the last field, rather than after every field.
    std::vector<std::unique_ptr<SitePlaneKeeper>> keepers;
    for (C_PVField& field : m_FieldsList)
    {
        C_PVSite* site = field.getPVSite();
        if (!site)
        {
            field.computeProduction(); // says what is missing
            continue;
        }
        // Sites are matched by address, so fields bound to the same site object share one keeper.
        // Three fields on sites A, B and A give two keepers, and each site is restored once.
        auto keeper = std::find_if(keepers.begin(), keepers.end(),
                                   [site](const std::unique_ptr<SitePlaneKeeper>& k) { return &k->site() == site; });
        if (keeper == keepers.end())
        {
            // The keeper is made when the first field of its site is met, before that field runs
            // on it.
            keepers.emplace_back(new SitePlaneKeeper(*site));
            // Adding to the vector may invalidate its iterators, including the one find_if
            // returned, so the iterator is taken again from the new end.
            keeper = keepers.end() - 1;
        }
        field.computeProductionOn(**keeper);
    }
    // Restoring waits for the whole loop, because a later field may still run on the site of an
    // earlier one.
    for (auto& keeper : keepers)
        keeper->restore();
}

const C_PVField* C_PVFieldsGroup::getFieldNotComputed() const
{
    // A field without modules is passed over here even when it is not computable;
    // getFieldProducingNothing() is the search that deals with empty fields.
    for (const C_PVField& field : m_FieldsList)
        if (!field.isComputable() && field.getModulesCount() != 0)
            return &field;
    return nullptr;
}

const C_PVField* C_PVFieldsGroup::getFieldProducingNothing() const
{
    for (const C_PVField& field : m_FieldsList)
        if (!field.producesSomething())
            return &field;
    return nullptr;
}

C_PVProject& C_PVFieldsGroup::boundProject() const
{
    // Turns a missing project into an exception that names the group, so callers can use the
    // reference without a test of their own.
    if (!m_BoundProject)
        throw C_ZarkelException("The PV fields group \"" + m_Name + "\" is not bound to a project");
    return *m_BoundProject;
}

// ---------------------------------------------------------------- totals

double C_PVFieldsGroup::getPeakPower() const
{
    double sum = 0.0;
    for (const C_PVField& field : m_FieldsList)
        sum += field.getPeakPower();
    return sum;
}

long long C_PVFieldsGroup::getModulesCount() const
{
    long long sum = 0;
    for (const C_PVField& field : m_FieldsList)
        sum += field.getModulesCount();
    return sum;
}

double C_PVFieldsGroup::getModulesSurface() const
{
    double sum = 0.0;
    for (const C_PVField& field : m_FieldsList)
        sum += field.getModulesSurface();
    return sum;
}

long long C_PVFieldsGroup::getBatteriesCount() const
{
    long long sum = 0;
    for (const C_PVField& field : m_FieldsList)
        sum += field.getBatteriesCount();
    return sum;
}

double C_PVFieldsGroup::getYearACProduction() const
{
    double sum = 0.0;
    for (const C_PVField& field : m_FieldsList)
        sum += field.getYearACProduction();
    return sum;
}

double C_PVFieldsGroup::getYearDCProduction() const
{
    double sum = 0.0;
    for (const C_PVField& field : m_FieldsList)
        sum += field.getYearDCProduction();
    return sum;
}

double C_PVFieldsGroup::getMonthACProduction(int month) const
{
    double sum = 0.0;
    for (const C_PVField& field : m_FieldsList)
        sum += field.getMonthACProduction(month);
    return sum;
}

double C_PVFieldsGroup::getMonthDCProduction(int month) const
{
    double sum = 0.0;
    for (const C_PVField& field : m_FieldsList)
        sum += field.getMonthDCProduction(month);
    return sum;
}

std::vector<double> C_PVFieldsGroup::getMonthACProductions() const
{
    std::vector<double> months(12, 0.0);
    // Months are numbered from 0 to 11 here, and each one is a separate walk over the fields.
    for (int m = 0; m < 12; ++m)
        months[m] = getMonthACProduction(m);
    return months;
}

double C_PVFieldsGroup::getHourACPower(int month, int hour) const
{
    double sum = 0.0;
    for (const C_PVField& field : m_FieldsList)
        sum += field.getHourACPower(month, hour);
    return sum;
}

double C_PVFieldsGroup::getHourDCPower(int month, int hour) const
{
    double sum = 0.0;
    for (const C_PVField& field : m_FieldsList)
        sum += field.getHourDCPower(month, hour);
    return sum;
}

double C_PVFieldsGroup::getMonthPeakHourACPower(int month) const
{
    // Starting from the power of hour 0 rather than from zero keeps the result right even if no
    // hour is positive. The peak is that of the summed fields, not the sum of their peaks: with 3
    // and 2 kW from one field at hours 11 and 14, and 1 and 4 kW from another, the result is 6 kW
    // at hour 14, not 7.
    double best = getHourACPower(month, 0);
    for (int h = 0; h < 24; ++h)
    {
        const double power = getHourACPower(month, h);
        if (power >= best)
            best = power;
    }
    return best;
}

double C_PVFieldsGroup::getPeakHourACPower() const
{
    double best = getHourACPower(0, 0);
    for (int m = 0; m < 12; ++m)
        for (int h = 0; h < 24; ++h)
        {
            const double power = getHourACPower(m, h);
            if (power >= best)
                best = power;
        }
    return best;
}

double C_PVFieldsGroup::getYearDCSpecificProduction() const
{
    const double peak = getPeakPower();
    // The factor 1000 turns W into kWp: 4500 kWh from 3000 W gives 1500 kWh per kWp.
    return peak == 0.0 ? 0.0 : getYearDCProduction() * 1000.0 / peak;
}

double C_PVFieldsGroup::getMonthDCSpecificProduction(int month) const
{
    const double peak = getPeakPower();
    return peak == 0.0 ? 0.0 : getMonthDCProduction(month) * 1000.0 / peak;
}

double C_PVFieldsGroup::getYearPlaneIrradiation() const
{
    double sum = 0.0;
    for (const C_PVField& field : m_FieldsList)
        sum += field.computeYearPlaneIrradiation();
    // This is a plain sum, not a mean: two fields receiving 1200 kWh/m2 each give 2400.
    return sum;
}

double C_PVFieldsGroup::getSystemKCoefficient() const
{
    if (m_FieldsList.empty())
        return 0.0;
    const double peak = getPeakPower();
    if (peak == 0.0)
        return 0.0;
    double sum = 0.0;
    // Each field weighs by its share of the peak power: 2000 W at 0.8 and 1000 W at 0.74 give
    // 0.78.
    for (const C_PVField& field : m_FieldsList)
        sum += field.getSystemKCoefficient() * field.getPeakPower() / peak;
    return sum;
}

double C_PVFieldsGroup::getMonthProductionAh(int month) const
{
    double sum = 0.0;
    for (const C_PVField& field : m_FieldsList)
        sum += field.getMonthProductionAh(month);
    return sum;
}

double C_PVFieldsGroup::getMeanUnloadDeepness() const
{
    double weighted = 0.0;
    for (const C_PVField& field : m_FieldsList)
    {
        // A battery that does not give its depth of discharge (-1: none chosen
        // yet) leaves the mean, and what is sized on it, not computed.
        const double depth = field.getBattery().getUnloadDeepness();
        // A NaN term makes the whole sum NaN, whatever the other fields add, and even a weight of
        // zero does not cancel it. With depths given, 2000 W at 0.8 and 1000 W at 0.5 add up to
        // 2100, which over 3000 W makes 0.7.
        weighted += (ValueRanges::isGiven(depth) ? depth : Maths::QUIET_NAN) * field.getPeakPower();
    }
    // Batteries that cover network outages are taken at 90 percent.
    if (ProjectTypeRules::batteriesBackUpTheNetwork(boundProject()))
        return 0.9;
    // Reached only for the other project types; the fixed 0.9 above drops the weighted sum, NaN
    // included. A group without peak power gives 0 here even if the sum is NaN.
    const double peak = getPeakPower();
    return peak == 0.0 ? 0.0 : weighted / peak;
}

// ---------------------------------------------------------------- validity

unsigned int C_PVFieldsGroup::countFields(bool (C_PVField::*check)() const) const
{
    // The check arrives as a pointer to a member function of C_PVField, so the four public
    // counters share this loop and differ only in the check they pass.
    unsigned int count = 0;
    for (const C_PVField& field : m_FieldsList)
        if (field.isSound(check))
            ++count;
    return count;
}

unsigned int C_PVFieldsGroup::getValidPowerRatioFieldsCount() const
{
    return countFields(&C_PVField::checkPowerRatio);
}

unsigned int C_PVFieldsGroup::getInputVoltageValidFieldsCount() const
{
    return countFields(&C_PVField::checkInputVoltage);
}

unsigned int C_PVFieldsGroup::getInverterCurrentValidFieldsCount() const
{
    return countFields(&C_PVField::checkInverterCurrent);
}

unsigned int C_PVFieldsGroup::getInverterVoltageValidFieldsCount() const
{
    return countFields(&C_PVField::checkInverterVoltage);
}

double C_PVFieldsGroup::getRequiredBatteryCapacity() const
{
    // Tested before anything is read from the project, so an unbound group throws here and never
    // reaches the similar test behind getMeanUnloadDeepness().
    if (m_BoundProject == nullptr)
        throw C_ZarkelException("Fields group : no project gives the battery sizing");
    // The sizing decides what a project without storage needs: nothing.
    const C_PVProject& project = *m_BoundProject;
    // The scenario's yearly deficit and daily needs are in Ah, the unit of the capacity returned.
    // All arguments are worked out whatever the project type, so the mean depth of discharge is
    // computed even when the sizing ends at 0.
    const C_PowerNeedsScenario& needs = project.getPowerNeedsScenario();
    return BatterySizing::requiredBatteryCapacity(project.getTypeId(), needs.getYearDeficitAh(), getMeanUnloadDeepness(),
                                                  needs.getDayMeanNeedsAh(), project.getNoSunAutonomy());
}
