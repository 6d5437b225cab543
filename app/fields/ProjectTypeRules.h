#pragma once
// What a project's kind of installation brings to the screens. The project
// type id comes from the project types list: 0 grid-connected, 1
// grid-connected through an HV converter, 2 grid-connected with battery
// backup, 3 stand-alone with batteries (ids above 3, read from a file, behave
// as 3). The output current type is 0 for alternating current through
// inverters and 1 for direct current without an inverter stage.
//
// Every screen that shows, hides or refuses something by project kind asks
// these functions, so that the rules live in one place.

class C_PVProject;

namespace ProjectTypeRules
{
// The field group holds at most one field (type ids 2 and above).
bool allowsOneFieldOnly(unsigned int typeId);
// Whether a group of `fieldsCount` fields is allowed (a field group loaded
// from its file included).
bool allowsFieldsCount(unsigned int typeId, unsigned int fieldsCount);
// Whether one more field may be added to a group of `fieldsCount` fields.
bool allowsAnotherField(unsigned int typeId, unsigned int fieldsCount);
// Batteries, a charge regulator, the autonomy input and the battery sizing
// (type ids 2 and above).
bool hasStorage(unsigned int typeId);
// The output current may be chosen as direct current (type ids 3 and above);
// every other kind is forced to alternating current.
bool allowsDirectCurrentOutput(unsigned int typeId);
// The winter-tilt assistant of the field editor (type ids 3 and above).
bool offersWinterTiltAssistant(unsigned int typeId);
// The autonomy counts days without sun (type id 3) rather than days without
// the network (every other kind with storage).
bool autonomyIsWithoutSun(unsigned int typeId);
// The tension converter page of the project screen (type id 1 only).
bool hasTensionConverterPage(unsigned int typeId);
// Inverters are used (output current type 0); direct-current output has none.
bool usesInverters(unsigned int outputCurrentType);

// The same rules read from a project's type id and output current type.
bool allowsOneFieldOnly(const C_PVProject& project);
bool allowsAnotherField(const C_PVProject& project);
bool hasStorage(const C_PVProject& project);
bool allowsDirectCurrentOutput(const C_PVProject& project);
bool offersWinterTiltAssistant(const C_PVProject& project);
bool autonomyIsWithoutSun(const C_PVProject& project);
bool hasTensionConverterPage(const C_PVProject& project);
bool usesInverters(const C_PVProject& project);
} // namespace ProjectTypeRules
