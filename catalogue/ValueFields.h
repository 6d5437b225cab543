#pragma once
// The values that the files hold, one entry each: the range of its quantity
// (catalogue/ValueRanges.h, in the units the model stores), the label its
// editor shows it under (label file and key) and the scale of the editor's
// unit. The loads bound each value to its entry's range and tell one outside
// it with the entry's label, in the editor's unit; the editors take the same
// entries, so that a value the editor accepts always loads back.

#include "catalogue/ValueRanges.h"

namespace ValueFields
{
inline constexpr double PERCENT_SCALE = 100.0;
inline constexpr double DEGREES_PER_RADIAN = 57.295779513082320876798154814105;
inline constexpr double MILLIMETRES_PER_METRE = 1000.0;
inline constexpr double LITRES_PER_CUBIC_METRE = 1000.0;
inline constexpr double SQUARE_CENTIMETRES_PER_SQUARE_METRE = 10000.0;

// Counts of a field's equipment: not below 0.
inline constexpr C_ValueRange EQUIPMENT_COUNT{0.0, 2147483647.0, false, ValueKind::COUNT};
// The tilt of a fixed plane, radians: 0 to 90 degrees.
inline constexpr C_ValueRange FIXED_PLANE_TILT{0.0, 1.5707963267948966, false};

// A PV module (ModulesIhm.xml).
inline constexpr C_ValueField MODULE_P_STC{ValueRanges::MODULE_POWER, nullptr, "LABEL_PSTC", 1.0};
inline constexpr C_ValueField MODULE_P_NOCT{ValueRanges::MODULE_POWER, nullptr, "LABEL_PNOCT", 1.0};
inline constexpr C_ValueField MODULE_V_OC{ValueRanges::MODULE_VOLTAGE, nullptr, "LABEL_V0C", 1.0};
inline constexpr C_ValueField MODULE_I_SC{ValueRanges::MODULE_CURRENT, nullptr, "LABEL_ICC", 1.0};
inline constexpr C_ValueField MODULE_V_PMAX{ValueRanges::MODULE_VOLTAGE, nullptr, "LABEL_VPMAX", 1.0};
inline constexpr C_ValueField MODULE_I_PMAX{ValueRanges::MODULE_CURRENT, nullptr, "LABEL_IPMAX", 1.0};
inline constexpr C_ValueField MODULE_I_P_NOCT{ValueRanges::MODULE_CURRENT, nullptr, "LABEL_IPNOCT", 1.0};
inline constexpr C_ValueField MODULE_T_UC{ValueRanges::NOCT_TEMPERATURE, nullptr, "LABEL_TUCNOCT", 1.0};
inline constexpr C_ValueField MODULE_TEMPERATURE_COEFFICIENT{ValueRanges::TEMPERATURE_COEFFICIENT, nullptr,
                                                             "LABEL_COEFFTEMP", 1.0};
// The module's temperature coefficient of the current: kept as the file
// holds it and shown by no page (the editor keeps it in a hidden field); no
// computation reads it.
inline constexpr C_ValueField MODULE_CURRENT_COEFFICIENT{ValueRanges::CURRENT_COEFFICIENT, nullptr,
                                                         "LABEL_COEFFCOURANT", 1.0};
inline constexpr C_ValueField MODULE_CELLS_COUNT{ValueRanges::CELLS_COUNT, nullptr, "LABEL_NBCELLS", 1.0};
inline constexpr C_ValueField MODULE_CELL_SURFACE{ValueRanges::CELL_SURFACE, nullptr, "LABEL_SURFCELL",
                                                  SQUARE_CENTIMETRES_PER_SQUARE_METRE};
inline constexpr C_ValueField MODULE_GUARANTEE{ValueRanges::FRACTION, nullptr, "LABEL_PERFORMANCEGUARANTEE",
                                               PERCENT_SCALE};
inline constexpr C_ValueField MODULE_GUARANTEE_TIME{ValueRanges::LIFETIME_YEARS, nullptr,
                                                    "LABEL_PERFORMANCEGUARANTEETIME", 1.0};
inline constexpr C_ValueField MODULE_SURFACIC_INSTALLATION_COST{ValueRanges::MONEY, nullptr,
                                                                "LABEL_INSTALLSURFACICCOST", 1.0};
inline constexpr C_ValueField MODULE_WIDTH{ValueRanges::DIMENSION, nullptr, "LABEL_WIDTH", MILLIMETRES_PER_METRE};
inline constexpr C_ValueField MODULE_HEIGHT{ValueRanges::DIMENSION, nullptr, "LABEL_HEIGHT", MILLIMETRES_PER_METRE};
inline constexpr C_ValueField MODULE_THICKNESS{ValueRanges::DIMENSION, nullptr, "LABEL_THICKNESS",
                                               MILLIMETRES_PER_METRE};
// The module's area, square metres, as its width and height give it.
inline constexpr C_ValueField MODULE_SURFACE{ValueRanges::AREA, nullptr, "LABEL_SURFMODULE", 1.0};
inline constexpr C_ValueField MODULE_UNIT_COST{ValueRanges::MONEY, nullptr, "LABEL_MODULEUNITCOST", 1.0};

// Values of a piece of equipment that its editor does not show, named in the
// ranges' own label file.
inline constexpr C_ValueField EQUIPMENT_WIDTH{ValueRanges::DIMENSION, "ValueRanges.xml", "LABEL_EQUIPMENT_WIDTH", 1.0};
inline constexpr C_ValueField EQUIPMENT_HEIGHT{ValueRanges::DIMENSION, "ValueRanges.xml", "LABEL_EQUIPMENT_HEIGHT",
                                               1.0};
inline constexpr C_ValueField EQUIPMENT_THICKNESS{ValueRanges::DIMENSION, "ValueRanges.xml",
                                                  "LABEL_EQUIPMENT_THICKNESS", 1.0};
inline constexpr C_ValueField EQUIPMENT_VOLUME{ValueRanges::VOLUME, "ValueRanges.xml", "LABEL_EQUIPMENT_VOLUME", 1.0};
inline constexpr C_ValueField EQUIPMENT_MASS{ValueRanges::MASS, "ValueRanges.xml", "LABEL_EQUIPMENT_MASS", 1.0};
inline constexpr C_ValueField EQUIPMENT_LIFETIME{ValueRanges::LIFETIME_YEARS, "ValueRanges.xml",
                                                 "LABEL_EQUIPMENT_LIFETIME", 1.0};
inline constexpr C_ValueField EQUIPMENT_UNIT_COST{ValueRanges::MONEY, "ValueRanges.xml", "LABEL_EQUIPMENT_UNITCOST",
                                                  1.0};
inline constexpr C_ValueField EQUIPMENT_INSTALLATION_COST{ValueRanges::MONEY, "ValueRanges.xml",
                                                          "LABEL_EQUIPMENT_INSTALLATIONCOST", 1.0};
// Shown by the editors of the kinds that have them (the kind's label file).
inline constexpr C_ValueField SHOWN_MASS{ValueRanges::MASS, nullptr, "LABEL_MASS", 1.0};
inline constexpr C_ValueField SHOWN_LIFETIME{ValueRanges::LIFETIME_YEARS, nullptr, "LABEL_LIFETIME", 1.0};
inline constexpr C_ValueField SHOWN_UNIT_COST{ValueRanges::MONEY, nullptr, "LABEL_UNITCOST", 1.0};
inline constexpr C_ValueField SHOWN_INSTALLATION_COST{ValueRanges::MONEY, nullptr, "LABEL_INSTALLATIONCOST", 1.0};

inline constexpr C_ValueField EQUIPMENT_SURFACE{ValueRanges::AREA, "ValueRanges.xml", "LABEL_EQUIPMENT_SURFACE", 1.0};

// The physical values of one kind of equipment, as its editor names them.
struct C_PhysicalFields
{
    const C_ValueField& m_Width;
    const C_ValueField& m_Height;
    const C_ValueField& m_Thickness;
    const C_ValueField& m_Volume;
    const C_ValueField& m_Mass;
    const C_ValueField& m_LifeTime;
    const C_ValueField& m_UnitCost;
    const C_ValueField& m_InstallationCost;
    const C_ValueField& m_Surface;
};

inline constexpr C_PhysicalFields MODULE_PHYSICAL{
    MODULE_WIDTH, MODULE_HEIGHT,  MODULE_THICKNESS, EQUIPMENT_VOLUME,
    SHOWN_MASS,   SHOWN_LIFETIME, MODULE_UNIT_COST, EQUIPMENT_INSTALLATION_COST, MODULE_SURFACE};

// An inverter (InvertersIhm.xml).
inline constexpr C_ValueField INVERTER_NOMINAL_POWER{ValueRanges::INVERTER_POWER, nullptr, "LABEL_NOMINALPOWERINPUT",
                                                     1.0};
inline constexpr C_ValueField INVERTER_MAXIMAL_POWER{ValueRanges::INVERTER_POWER, nullptr, "LABEL_MAXIMALPOWERINPUT",
                                                     1.0};
inline constexpr C_ValueField INVERTER_MINIMUM_VOLTAGE{ValueRanges::VOLTAGE, nullptr, "LABEL_MINIMALVOLTAGEINPUT", 1.0};
inline constexpr C_ValueField INVERTER_MAXIMUM_VOLTAGE{ValueRanges::VOLTAGE, nullptr, "LABEL_MAXIMALVOLTAGEINPUT", 1.0};
inline constexpr C_ValueField INVERTER_NOMINAL_VOLTAGE{ValueRanges::VOLTAGE, nullptr, "LABEL_NOMINALVOLTAGEINPUT", 1.0};
inline constexpr C_ValueField INVERTER_MAXIMUM_CURRENT{ValueRanges::CURRENT, nullptr, "LABEL_MAXIMALINPUTCURRENT", 1.0};
inline constexpr C_ValueField INVERTER_CONNECTORS{ValueRanges::CONNECTORS, nullptr, "LABEL_NUMBEROFENTRYCONNECTORS",
                                                  1.0};
inline constexpr C_ValueField INVERTER_MAXIMUM_EFFICIENCY{ValueRanges::PERCENT, nullptr, "LABEL_MAXIMALEFFICIENCY",
                                                          1.0};
inline constexpr C_ValueField INVERTER_EUROPEAN_EFFICIENCY{ValueRanges::PERCENT, nullptr, "LABEL_EUROPEANEFFICIENCY",
                                                           1.0};
inline constexpr C_ValueField INVERTER_UNIT_COST{ValueRanges::MONEY, nullptr, "LABEL_UPSUNITCOST", 1.0};

inline constexpr C_PhysicalFields INVERTER_PHYSICAL{
    EQUIPMENT_WIDTH, EQUIPMENT_HEIGHT, EQUIPMENT_THICKNESS, EQUIPMENT_VOLUME,
    SHOWN_MASS,      SHOWN_LIFETIME,   INVERTER_UNIT_COST,  SHOWN_INSTALLATION_COST, EQUIPMENT_SURFACE};

// A battery (BatteriesIhm.xml).
inline constexpr C_ValueField BATTERY_VOLTAGE{ValueRanges::VOLTAGE, nullptr, "LABEL_TENSIONPERELEMENT", 1.0};
inline constexpr C_ValueField BATTERY_CAPACITY{ValueRanges::CAPACITY_AH, nullptr, "LABEL_CAPACITYPERELEMENT", 1.0};
inline constexpr C_ValueField BATTERY_FARADIC_EFFICIENCY{ValueRanges::FRACTION, nullptr, "LABEL_FARADICEFFICIENCY",
                                                         1.0};
inline constexpr C_ValueField BATTERY_UNLOAD_DEEPNESS{ValueRanges::FRACTION, nullptr, "LABEL_UNLOADDEEPNESS", 1.0};
inline constexpr C_ValueField BATTERY_MONTHLY_SELF_LOSSES{ValueRanges::FRACTION, nullptr, "LABEL_MONTHLYSELFLOSSES",
                                                          1.0};
inline constexpr C_ValueField BATTERY_CYCLES{ValueRanges::CYCLES, nullptr, "LABEL_NUMBEROFCYCLES", 1.0};
inline constexpr C_ValueField BATTERY_VOLUME{ValueRanges::VOLUME, nullptr, "LABEL_VOLUME", LITRES_PER_CUBIC_METRE};
inline constexpr C_ValueField BATTERY_UNIT_COST{ValueRanges::MONEY, nullptr, "LABEL_BATTERYUNITCOST", 1.0};
inline constexpr C_ValueField BATTERY_VOLUMIC_INSTALLATION_COST{
    ValueRanges::MONEY, nullptr, "LABEL_VOLUMICINSTALLATIONCOST", 1.0 / LITRES_PER_CUBIC_METRE};

inline constexpr C_PhysicalFields BATTERY_PHYSICAL{
    EQUIPMENT_WIDTH, EQUIPMENT_HEIGHT, EQUIPMENT_THICKNESS, BATTERY_VOLUME,
    SHOWN_MASS,      SHOWN_LIFETIME,   BATTERY_UNIT_COST,   EQUIPMENT_INSTALLATION_COST, EQUIPMENT_SURFACE};

// A regulator (RegulatorsIhm.xml).
inline constexpr C_ValueField REGULATOR_VOLTAGE{ValueRanges::VOLTAGE, nullptr, "LABEL_NOMINALVOLTAGEINPUT", 1.0};
inline constexpr C_ValueField REGULATOR_CURRENT{ValueRanges::CURRENT, nullptr, "LABEL_NOMINALCURRENTINPUT", 1.0};

inline constexpr C_PhysicalFields REGULATOR_PHYSICAL{EQUIPMENT_WIDTH,  EQUIPMENT_HEIGHT,       EQUIPMENT_THICKNESS,
                                                     EQUIPMENT_VOLUME, EQUIPMENT_MASS,         SHOWN_LIFETIME,
                                                     SHOWN_UNIT_COST,  SHOWN_INSTALLATION_COST, EQUIPMENT_SURFACE};

// An HV converter (HVConvertersIhm.xml).
inline constexpr C_ValueField HV_NOMINAL_POWER{ValueRanges::POWER, nullptr, "LABEL_NOMINALPOWER", 1.0};
inline constexpr C_ValueField HV_PRIMARY_VOLTAGE{ValueRanges::VOLTAGE, nullptr, "LABEL_PRIMARYVOLTAGE", 1.0};
inline constexpr C_ValueField HV_SECONDARY_VOLTAGE{ValueRanges::GRID_VOLTAGE, nullptr, "LABEL_SECONDARYVOLTAGE", 1.0};
inline constexpr C_ValueField HV_VOLTAGE_VARIATION{ValueRanges::PERCENT, nullptr, "LABEL_MAXPRIMARYVOLTAGEVARIATION",
                                                   1.0};
inline constexpr C_ValueField HV_EFFICIENCY{ValueRanges::PERCENT, nullptr, "LABEL_EFFICIENCY", 1.0};
inline constexpr C_ValueField HV_OPEN_LOOP_LOSSES{ValueRanges::POWER, nullptr, "LABEL_OPENLOOPLOSSES", 1.0};
inline constexpr C_ValueField HV_CLOSE_LOOP_LOSSES{ValueRanges::POWER, nullptr, "LABEL_CLOSELOOPLOSSES", 1.0};
inline constexpr C_ValueField HV_IMPEDANCE{ValueRanges::PERCENT, nullptr, "LABEL_IMPEDANCE", 1.0};

inline constexpr C_PhysicalFields HV_PHYSICAL{EQUIPMENT_WIDTH,  EQUIPMENT_HEIGHT,       EQUIPMENT_THICKNESS,
                                              EQUIPMENT_VOLUME, EQUIPMENT_MASS,         EQUIPMENT_LIFETIME,
                                              SHOWN_UNIT_COST,  SHOWN_INSTALLATION_COST, EQUIPMENT_SURFACE};

// An electrical device (DevicesIhm.xml).
inline constexpr C_ValueField DEVICE_MAX_POWER{ValueRanges::DEVICE_POWER, "DevicesIhm.xml", "LABEL_MAXPOWER", 1.0};
// The share of its maximum power that a device draws at an hour of its usage
// profile: the profile editor's sliders, 0 to 100 %.
inline constexpr C_ValueField DEVICE_HOUR_SHARE{ValueRanges::PERCENT, "ValueRanges.xml", "LABEL_DEVICE_HOUR_SHARE",
                                                1.0};
// The devices of one kind in a needs scenario.
inline constexpr C_ValueField SCENARIO_DEVICES_COUNT{ValueRanges::DEVICES_COUNT, "PowerNeedsScenariiIhm.xml",
                                                     "LABEL_DEVICECOUNT", 1.0};

// The monthly series of a meteo station (MeteoStationsIhm.xml).
inline constexpr C_ValueField STATION_SOLAR_FRACTION{ValueRanges::FRACTION, nullptr, "LABEL_SOLARFRACTION", 1.0};
inline constexpr C_ValueField STATION_GLOBAL{ValueRanges::MONTH_IRRADIATION, nullptr, "LABEL_GLOBALINSOLATION", 1.0};
inline constexpr C_ValueField STATION_DIRECT{ValueRanges::MONTH_IRRADIATION, nullptr, "LABEL_DIRECTRADIATION", 1.0};
inline constexpr C_ValueField STATION_DIFFUSE{ValueRanges::MONTH_IRRADIATION, nullptr, "LABEL_DIFFUSERADIATION", 1.0};
inline constexpr C_ValueField STATION_LINKE{ValueRanges::LINKE_TURBIDITY, nullptr, "LABEL_LINKTROUBLE", 1.0};
inline constexpr C_ValueField STATION_AIR_TEMPERATURE{ValueRanges::AIR_TEMPERATURE, nullptr, "LABEL_AIRTEMPERATURE",
                                                      1.0};
inline constexpr C_ValueField STATION_WIND_SPEED{ValueRanges::WIND_SPEED, nullptr, "LABEL_WINDSPEED", 1.0};
// Series the station editor does not show.
inline constexpr C_ValueField STATION_WATER_TEMPERATURE{ValueRanges::AIR_TEMPERATURE, "ValueRanges.xml",
                                                        "LABEL_STATION_WATERTEMPERATURE", 1.0};
inline constexpr C_ValueField STATION_SUNSHINE_HOURS{ValueRanges::SUNSHINE_HOURS, "ValueRanges.xml",
                                                     "LABEL_STATION_SUNSHINEHOURS", 1.0};
inline constexpr C_ValueField STATION_RAIN{C_ValueRange{0.0, 100000.0, false}, "ValueRanges.xml", "LABEL_STATION_RAIN",
                                           1.0};
inline constexpr C_ValueField STATION_PARAMETER_C{ValueRanges::STATION_PARAMETER, "ValueRanges.xml",
                                                  "LABEL_STATION_PARAMETER_C", 1.0};
inline constexpr C_ValueField STATION_PARAMETER_A{ValueRanges::STATION_PARAMETER, "ValueRanges.xml",
                                                  "LABEL_STATION_PARAMETER_A", 1.0};
inline constexpr C_ValueField STATION_PARAMETER_D10{ValueRanges::STATION_PARAMETER, "ValueRanges.xml",
                                                    "LABEL_STATION_PARAMETER_D10", 1.0};

// The position of a site or a meteo station, as their geographic points hold
// it (radians, metres) and their editors show it (degrees, metres, hours).
inline constexpr double HALF_TURN = 3.14159265358979323846;
inline constexpr C_ValueField POSITION_LATITUDE{C_ValueRange{-HALF_TURN / 2.0, HALF_TURN / 2.0, false},
                                                "ValueRanges.xml", "LABEL_POSITION_LATITUDE", DEGREES_PER_RADIAN};
inline constexpr C_ValueField POSITION_LONGITUDE{C_ValueRange{-HALF_TURN, HALF_TURN, false}, "ValueRanges.xml",
                                                 "LABEL_POSITION_LONGITUDE", DEGREES_PER_RADIAN};
// From below the deepest dry land to above the highest summit.
inline constexpr C_ValueField POSITION_ALTITUDE{C_ValueRange{-1000.0, 10000.0, false}, "ValueRanges.xml",
                                                "LABEL_POSITION_ALTITUDE", 1.0};
// The minutes and seconds of arc of an angle typed in degrees, minutes and
// seconds: below 60, the seconds as their four decimals show them. The
// minutes are whole, a count of the angle's sixtieths of a degree: the
// seconds carry its fraction.
inline constexpr C_ValueField POSITION_ARC_MINUTES{C_ValueRange{0.0, 59.0, false, ValueKind::COUNT}, "ValueRanges.xml",
                                                   "LABEL_POSITION_ARCMINUTES", 1.0};
inline constexpr C_ValueField POSITION_ARC_SECONDS{C_ValueRange{0.0, 59.9999, false}, "ValueRanges.xml",
                                                   "LABEL_POSITION_ARCSECONDS", 1.0};
// A position typed as UTM figures, metres: the easting of a zone's grid from
// 0 to 2,000 km (its central meridian at 500 km), the northing from 0 to the
// southern hemisphere's false northing of 10,000 km.
inline constexpr C_ValueField POSITION_UTM_EASTING{C_ValueRange{0.0, 2000000.0, false}, "ValueRanges.xml",
                                                   "LABEL_POSITION_UTM_EASTING", 1.0};
inline constexpr C_ValueField POSITION_UTM_NORTHING{C_ValueRange{0.0, 9999999.0, false}, "ValueRanges.xml",
                                                    "LABEL_POSITION_UTM_NORTHING", 1.0};
// Offset from universal time, hours: the time zones in use.
inline constexpr C_ValueField POSITION_TIME_OFFSET{C_ValueRange{-12.0, 14.0, false}, "ValueRanges.xml",
                                                   "LABEL_POSITION_TIMEOFFSET", 1.0};

// A site (SitesIhm.xml): its monthly albedo and its far horizon, a line of
// elevations (degrees) by azimuth (degrees from south, east negative): one
// turn of the horizon, from north (-180) through east, south and west back to
// north (180), the turn the sun's azimuths and the sun-path diagram cover; the
// skyline from the nadir to the zenith.
inline constexpr C_ValueField SITE_ALBEDO{ValueRanges::FRACTION, "SitesIhm.xml", "LABEL_ALBEDO_PAGE", 1.0};
inline constexpr C_ValueField SITE_MASK_AZIMUTH{C_ValueRange{-180.0, 180.0, false}, "ValueRanges.xml",
                                                "LABEL_MASK_AZIMUTH", 1.0};
inline constexpr C_ValueField SITE_MASK_ELEVATION{C_ValueRange{-90.0, 90.0, false}, "ValueRanges.xml",
                                                  "LABEL_MASK_ELEVATION", 1.0};

// A PV field (FieldsIhm.xml, PVField2Ihm.xml).
inline constexpr C_ValueField FIELD_TILT{FIXED_PLANE_TILT, "FieldsIhm.xml", "LABEL_INCLINAISON", DEGREES_PER_RADIAN};
inline constexpr C_ValueField FIELD_SERIAL_MODULES{ValueRanges::MODULES_COUNT, "FieldsIhm.xml", "LABEL_NBSERIALMODULES",
                                                   1.0};
inline constexpr C_ValueField FIELD_PARALLEL_MODULES{ValueRanges::MODULES_COUNT, "FieldsIhm.xml",
                                                     "LABEL_NBPARALLELMODULES", 1.0};
inline constexpr C_ValueField FIELD_INVERTERS{ValueRanges::INVERTERS_COUNT, "FieldsIhm.xml", "LABEL_UPSCOUNT", 1.0};
inline constexpr C_ValueField FIELD_REGULATORS{EQUIPMENT_COUNT, "FieldsIhm.xml", "LABEL_REGULATORSCOUNT", 1.0};
inline constexpr C_ValueField FIELD_BATTERIES{EQUIPMENT_COUNT, "FieldsIhm.xml", "LABEL_BATTERIESCOUNT", 1.0};
inline constexpr C_ValueField FIELD_SERIAL_BATTERIES{EQUIPMENT_COUNT, "PVField2Ihm.xml", "LABEL_SERIALBATTERIESCOUNT",
                                                     1.0};
inline constexpr C_ValueField FIELD_PARALLEL_BATTERIES{EQUIPMENT_COUNT, "PVField2Ihm.xml",
                                                       "LABEL_PARALLELBATTERIESCOUNT", 1.0};
// A file may hold up to FRACTION (see YEARLY_AGEING).
inline constexpr C_ValueField FIELD_YEARLY_AGEING{ValueRanges::FRACTION, "PVField2Ihm.xml", "LABEL_AGINGCOEF",
                                                  PERCENT_SCALE};
// The yearly ageing a designer types in the field editor: at most
// YEARLY_AGEING, within what a file may hold.
inline constexpr C_ValueField FIELD_TYPED_YEARLY_AGEING{ValueRanges::YEARLY_AGEING, "PVField2Ihm.xml",
                                                        "LABEL_AGINGCOEF", PERCENT_SCALE};
// The orientation of the plane, radians: the field editor's slider, -180 to
// 180 degrees.
inline constexpr C_ValueField FIELD_ORIENTATION{C_ValueRange{-HALF_TURN, HALF_TURN, false}, "FieldsIhm.xml",
                                                "LABEL_ORIENTATION", DEGREES_PER_RADIAN};
inline constexpr C_ValueField FIELD_CABLE_LENGTH{ValueRanges::CABLE_LENGTH, "PVField2Ihm.xml", "LABEL_CABLESLENGTH",
                                                 1.0};
// The cable of a new field, not given.
inline constexpr double FIELD_CABLE_NOT_GIVEN = 0.0;
inline constexpr C_ValueField FIELD_VENTILATION{ValueRanges::FRACTION, "PVField2Ihm.xml", "LABEL_VENTILMODULES", 1.0};
// The layout of the field, as the layout designer shows it (its spacings and
// margins in millimetres).
inline constexpr C_ValueField FIELD_WIDTH{ValueRanges::FIELD_DIMENSION, "PVFieldDesignerWidget.xml",
                                          "LABEL_FIELDWIDTH", 1.0};
inline constexpr C_ValueField FIELD_LENGTH{ValueRanges::FIELD_DIMENSION, "PVFieldDesignerWidget.xml",
                                           "LABEL_FIELDLENGTH", 1.0};
inline constexpr C_ValueField FIELD_ROWS_SPACING{ValueRanges::MODULES_SPACING, "PVFieldDesignerWidget.xml",
                                                 "LABEL_VERTICALMODULESSPACING", MILLIMETRES_PER_METRE};
inline constexpr C_ValueField FIELD_MODULES_SPACING{ValueRanges::MODULES_SPACING, "PVFieldDesignerWidget.xml",
                                                    "LABEL_HORIZONTALMODULESSPACING", MILLIMETRES_PER_METRE};
inline constexpr C_ValueField FIELD_SIDE_MARGIN{ValueRanges::FIELD_HALF_MARGIN, "PVFieldDesignerWidget.xml",
                                                "LABEL_ABERGEMENTHORIZONTAL", MILLIMETRES_PER_METRE};
inline constexpr C_ValueField FIELD_TOP_MARGIN{ValueRanges::FIELD_HALF_MARGIN, "PVFieldDesignerWidget.xml",
                                               "LABEL_ABERGEMENTVERTICAL", MILLIMETRES_PER_METRE};

// A project (ProjectsIhm.xml).
inline constexpr C_ValueField PROJECT_OUTPUT_VOLTAGE{ValueRanges::OUTPUT_VOLTAGE, "ProjectsIhm.xml",
                                                     "LABEL_OUTPUTVOLTAGE", 1.0};
inline constexpr C_ValueField PROJECT_INPUT_VOLTAGE{ValueRanges::VOLTAGE, "ProjectsIhm.xml", "LABEL_INPUTVOLTAGE", 1.0};
inline constexpr C_ValueField PROJECT_AUTONOMY{ValueRanges::AUTONOMY_DAYS, "ProjectsIhm.xml", "LABEL_NOSUNAUTONOMY",
                                               1.0};
inline constexpr C_ValueField PROJECT_METEO_UNCERTAINTY{ValueRanges::PERCENT, "ProjectsIhm.xml",
                                                        "LABEL_METEOUNCERTAINTY", 1.0};
inline constexpr C_ValueField PROJECT_MODULES_DIRT{ValueRanges::PERCENT, "ProjectsIhm.xml", "LABEL_MODULESDIRT", 1.0};
inline constexpr C_ValueField PROJECT_MODULES_AGEING{ValueRanges::PERCENT, "ProjectsIhm.xml", "LABEL_MODULESOLDING",
                                                     1.0};
inline constexpr C_ValueField PROJECT_SPREADING{ValueRanges::PERCENT, "ProjectsIhm.xml",
                                                "LABEL_CHARACTERISTICSUNCERTAINTY", 1.0};

// The economics of a project (EconomicsIhm.xml).
inline constexpr C_ValueField ECONOMICS_INFLATION{ValueRanges::INFLATION_RATE, "EconomicsIhm.xml",
                                                  "LABEL_TAUXINFLATION", PERCENT_SCALE};
inline constexpr C_ValueField ECONOMICS_DISCOUNT{ValueRanges::DISCOUNT_RATE, "EconomicsIhm.xml",
                                                 "LABEL_TAUXACTUALISATION", PERCENT_SCALE};
inline constexpr C_ValueField ECONOMICS_LOAN_RATE{ValueRanges::LOAN_RATE, "EconomicsIhm.xml", "LABEL_TAUXINTERET", 1.0};
inline constexpr C_ValueField ECONOMICS_REPAYMENT{ValueRanges::REPAYMENT_YEARS, "EconomicsIhm.xml",
                                                  "LABEL_DUREEREMBOURSEMENT", 1.0};
inline constexpr C_ValueField ECONOMICS_LOAN{ValueRanges::MONEY, "EconomicsIhm.xml", "LABEL_MONTANTEMPRUNT", 1.0};
inline constexpr C_ValueField ECONOMICS_STUDY{ValueRanges::STUDY_YEARS, "EconomicsIhm.xml", "LABEL_DUREEAMORTISSEMENT",
                                              1.0};
inline constexpr C_ValueField ECONOMICS_VAT{ValueRanges::PERCENT, "EconomicsIhm.xml", "LABEL_TAUXTVA", 1.0};
inline constexpr C_ValueField ECONOMICS_MCO{ValueRanges::PERCENT, "EconomicsIhm.xml", "LABEL_COEFFMCO", 1.0};
inline constexpr C_ValueField ECONOMICS_AIDE_REGION{ValueRanges::MONEY, "EconomicsIhm.xml", "LABEL_AIDEREGION", 1.0};
inline constexpr C_ValueField ECONOMICS_AIDE_DEPARTEMENT{ValueRanges::MONEY, "EconomicsIhm.xml",
                                                         "LABEL_AIDEDEPARTEMENT", 1.0};
inline constexpr C_ValueField ECONOMICS_AIDE_ADEME{ValueRanges::MONEY, "EconomicsIhm.xml", "LABEL_AIDEADEME", 1.0};
inline constexpr C_ValueField ECONOMICS_AIDE_UE{ValueRanges::MONEY, "EconomicsIhm.xml", "LABEL_AIDEUE", 1.0};
inline constexpr C_ValueField ECONOMICS_PRIX_ACHAT_AC{ValueRanges::ENERGY_PRICE, "EconomicsIhm.xml",
                                                      "LABEL_PRIXACHATAC", 1.0};
inline constexpr C_ValueField ECONOMICS_PRIX_ACHAT_ACHC{ValueRanges::ENERGY_PRICE, "EconomicsIhm.xml",
                                                        "LABEL_PRIXACHATACHC", 1.0};
inline constexpr C_ValueField ECONOMICS_PRIX_ACHAT_DC{ValueRanges::ENERGY_PRICE, "EconomicsIhm.xml",
                                                      "LABEL_PRIXACHATDC", 1.0};
inline constexpr C_ValueField ECONOMICS_PRIX_VENTE_AC{ValueRanges::ENERGY_PRICE, "EconomicsIhm.xml",
                                                      "LABEL_PRIXVENTEAC", 1.0};
inline constexpr C_ValueField ECONOMICS_PRIX_VENTE_DC{ValueRanges::ENERGY_PRICE, "EconomicsIhm.xml",
                                                      "LABEL_PRIXVENTEDC", 1.0};
inline constexpr C_ValueField ECONOMICS_CABLES{ValueRanges::MONEY, "EconomicsIhm.xml", "LABEL_CABLESCOST", 1.0};
inline constexpr C_ValueField ECONOMICS_ELECTRIC_BOX{ValueRanges::MONEY, "EconomicsIhm.xml", "LABEL_ELECTRICBOXCOST",
                                                     1.0};
inline constexpr C_ValueField ECONOMICS_PROTECTIONS{ValueRanges::MONEY, "EconomicsIhm.xml",
                                                    "LABEL_ELECTRICPROTECTIONSCOST", 1.0};
inline constexpr C_ValueField ECONOMICS_STRUCTURE{ValueRanges::MONEY, "EconomicsIhm.xml", "LABEL_STRUCTURECOST", 1.0};
inline constexpr C_ValueField ECONOMICS_INSTALLATION{ValueRanges::MONEY, "EconomicsIhm.xml", "LABEL_INSTALLATIONCOST",
                                                     1.0};
inline constexpr C_ValueField ECONOMICS_OTHER{ValueRanges::MONEY, "EconomicsIhm.xml", "LABEL_OTHERCOSTS", 1.0};
// A cost item of the economics typed per peak watt (the editor's per-watt
// box, StandartLabels.xml); the item itself stays within MONEY.
inline constexpr C_ValueField ECONOMICS_COST_PER_PEAK_WATT{ValueRanges::COST_PER_PEAK_WATT, "StandartLabels.xml",
                                                           "LABEL_EUROPERWATT", 1.0};
} // namespace ValueFields
