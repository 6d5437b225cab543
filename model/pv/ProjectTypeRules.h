#pragma once
// What a project's kind of installation brings to the screens. The project
// type id comes from the project types list: 0 grid-connected, 1
// grid-connected through an HV converter, 2 grid-connected with battery
// backup, 3 stand-alone with batteries (ids above 3, read from a file, behave
// as 3, but in the battery sizing, which sizes the kinds of the list only).
// The output current type is 0 for alternating current through inverters and
// 1 for direct current without an inverter stage.
//
// The model (what a project prices, computes and checks), every screen that
// shows, hides or refuses something by project kind, and the report ask these
// functions, so that the rules live in one place.

class C_PVProject;

namespace ProjectTypeRules
{
// The field group holds at most one field (type ids 2 and above).
bool allowsOneFieldOnly(unsigned int typeId);
// Whether a project of this type may hold `fieldsCount` fields; the project
// refuses a file that holds more (C_PVProject::allowsFieldsCount).
bool allowsFieldsCount(unsigned int typeId, unsigned int fieldsCount);
// Whether one more field may be added to a group of `fieldsCount` fields.
bool allowsAnotherField(unsigned int typeId, unsigned int fieldsCount);
// Batteries, a charge regulator, the autonomy input and the battery sizing
// (type ids 2 and above).
bool hasStorage(unsigned int typeId);
// The batteries back the network up (type id 2): the group takes them at a
// depth of discharge of 0.9, and the bank is sized for the autonomy alone.
bool batteriesBackUpTheNetwork(unsigned int typeId);
// A stand-alone installation (type ids 3 and above): the batteries' charge
// efficiency weighs what they store, and the bank also covers the months the
// fields fall short of the needs.
bool isStandAlone(unsigned int typeId);
// One of the kinds of the project types list (type ids 0 to 3).
bool isListedKind(unsigned int typeId);
// The output current may be chosen as direct current (type ids 3 and above);
// every other kind is forced to alternating current.
bool allowsDirectCurrentOutput(unsigned int typeId);
// The winter-tilt assistant of the field editor (type ids 3 and above).
bool offersWinterTiltAssistant(unsigned int typeId);
// The autonomy counts days without sun (type ids 3 and above) rather than
// days without the network (every other kind with storage).
bool autonomyIsWithoutSun(unsigned int typeId);
// The HV converter is part of the installation (type id 1 only).
bool usesHVConverter(unsigned int typeId);
// The tension converter page of the project screen: the HV converter's.
bool hasTensionConverterPage(unsigned int typeId);
// The installation sells its production, and the economics show the
// indicators of the sales (every kind but the stand-alone ones, type ids 3
// and above).
bool sellsEnergy(unsigned int typeId);
// Inverters are used (output current type 0); direct-current output has none.
bool usesInverters(unsigned int outputCurrentType);

// The same rules read from a project's type id and output current type.
bool allowsOneFieldOnly(const C_PVProject& project);
bool allowsAnotherField(const C_PVProject& project);
bool hasStorage(const C_PVProject& project);
bool batteriesBackUpTheNetwork(const C_PVProject& project);
bool isStandAlone(const C_PVProject& project);
bool allowsDirectCurrentOutput(const C_PVProject& project);
bool offersWinterTiltAssistant(const C_PVProject& project);
bool autonomyIsWithoutSun(const C_PVProject& project);
bool usesHVConverter(const C_PVProject& project);
bool hasTensionConverterPage(const C_PVProject& project);
bool sellsEnergy(const C_PVProject& project);
bool usesInverters(const C_PVProject& project);

// The kinds of equipment a project counts: builds, prices and replaces in its
// economics, and checks its fields against.
struct C_CountedEquipment
{
    bool m_Inverters;   // usesInverters
    bool m_Storage;     // hasStorage: batteries and charge regulators
    bool m_HVConverter; // usesHVConverter
};
// For a fields group that no project holds (nullptr): a grid-connected
// installation with AC output, which counts its inverters only.
C_CountedEquipment countedEquipment(const C_PVProject* project);
} // namespace ProjectTypeRules
