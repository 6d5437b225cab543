/*
 * Answers what each kind of project allows or contains, from its numeric type id or its output
 * current type. A few base tests compare the id with thresholds, and the other rules are built on
 * them, so changing hasStorage or isStandAlone also changes the field limits, energy sales and
 * page choices. The overloads taking a C_PVProject only fetch the number and pass it on, which
 * keeps each rule in one place.
 */
#include "model/pv/ProjectTypeRules.h"

#include "model/pv/C_PVProject.h"

namespace ProjectTypeRules
{
namespace
{
const unsigned int TENSION_CONVERTER_TYPE = 1;
// The ids are ordered: storage starts at 2 and stand-alone at 3, and the tests use >=, so a new
// kind's number decides which rules it falls under.
const unsigned int FIRST_STORAGE_TYPE = 2;
const unsigned int TWO_FIELDS = 2;
const unsigned int STAND_ALONE_TYPE = 3;
const unsigned int ALTERNATING_CURRENT = C_PVProject::AC_OUTPUT;
} // namespace

// The kinds with batteries hold one field at most: its battery bank is sized
// on the needs of the whole project.
bool allowsFieldsCount(unsigned int typeId, unsigned int fieldsCount)
{
    // Without storage any count passes; with it, 0 and 1 pass and 2 fails.
    return !hasStorage(typeId) || fieldsCount <= 1;
}

bool allowsOneFieldOnly(unsigned int typeId)
{
    return !allowsFieldsCount(typeId, TWO_FIELDS);
}

bool allowsAnotherField(unsigned int typeId, unsigned int fieldsCount)
{
    // Tests the count as it would be after the addition: type 2 with no field accepts one, and
    // with one field refuses a second.
    return allowsFieldsCount(typeId, fieldsCount + 1);
}

bool hasStorage(unsigned int typeId)
{
    return typeId >= FIRST_STORAGE_TYPE;
}

bool isStandAlone(unsigned int typeId)
{
    return typeId >= STAND_ALONE_TYPE;
}

bool batteriesBackUpTheNetwork(unsigned int typeId)
{
    // Storage without being stand-alone leaves type 2 alone.
    return hasStorage(typeId) && !isStandAlone(typeId);
}

bool isListedKind(unsigned int typeId)
{
    // An id of 4 is not listed, yet hasStorage and isStandAlone still answer true for it.
    return typeId <= STAND_ALONE_TYPE;
}

bool allowsDirectCurrentOutput(unsigned int typeId)
{
    return isStandAlone(typeId);
}

bool offersWinterTiltAssistant(unsigned int typeId)
{
    return isStandAlone(typeId);
}

bool autonomyIsWithoutSun(unsigned int typeId)
{
    return isStandAlone(typeId);
}

bool usesHVConverter(unsigned int typeId)
{
    return typeId == TENSION_CONVERTER_TYPE;
}

bool hasTensionConverterPage(unsigned int typeId)
{
    return usesHVConverter(typeId);
}

bool sellsEnergy(unsigned int typeId)
{
    return !isStandAlone(typeId);
}

// Takes the output current type, not the project type id. Both are unsigned int, so the compiler
// will not catch one passed for the other.
bool usesInverters(unsigned int outputCurrentType)
{
    return outputCurrentType == ALTERNATING_CURRENT;
}

bool allowsOneFieldOnly(const C_PVProject& project)
{
    return allowsOneFieldOnly(project.getTypeId());
}

bool allowsAnotherField(const C_PVProject& project)
{
    return allowsAnotherField(project.getTypeId(), project.getPVFields().getFieldsCount());
}

bool hasStorage(const C_PVProject& project)
{
    return hasStorage(project.getTypeId());
}

bool batteriesBackUpTheNetwork(const C_PVProject& project)
{
    return batteriesBackUpTheNetwork(project.getTypeId());
}

bool isStandAlone(const C_PVProject& project)
{
    return isStandAlone(project.getTypeId());
}

bool allowsDirectCurrentOutput(const C_PVProject& project)
{
    return allowsDirectCurrentOutput(project.getTypeId());
}

bool offersWinterTiltAssistant(const C_PVProject& project)
{
    return offersWinterTiltAssistant(project.getTypeId());
}

bool autonomyIsWithoutSun(const C_PVProject& project)
{
    return autonomyIsWithoutSun(project.getTypeId());
}

bool usesHVConverter(const C_PVProject& project)
{
    return usesHVConverter(project.getTypeId());
}

bool hasTensionConverterPage(const C_PVProject& project)
{
    return hasTensionConverterPage(project.getTypeId());
}

bool sellsEnergy(const C_PVProject& project)
{
    return sellsEnergy(project.getTypeId());
}

bool usesInverters(const C_PVProject& project)
{
    return usesInverters(project.getOutputCurrentType());
}

// Flags, in order, whether inverters, batteries and the high-voltage converter count for the
// project.
C_CountedEquipment countedEquipment(const C_PVProject* project)
{
    // With no project, only inverters are counted, the same answer as for a type 0 project with AC
    // output.
    if (project == nullptr)
        return {true, false, false};
    return {usesInverters(*project), hasStorage(*project), usesHVConverter(*project)};
}
} // namespace ProjectTypeRules
