#pragma once
// A few real PV modules and inverters, copied from the public sample data of
// the project (pv-modules.csv and inverters.csv, from the SAM / CEC libraries
// as shipped with pvlib-python), as the selectors' filters meet them.

#include "catalogue/C_CommercialDatabaseBundle.h"
#include "model/pv/C_Inverter.h"
#include "model/pv/C_PVModule.h"

#include <boost/filesystem/operations.hpp>

#include <string>
#include <vector>

namespace EditorTest
{
struct ModuleRecord
{
    const char* m_Name;
    int m_Cells;        // N_s
    double m_P_STC;     // STC, W
    double m_V_oc;      // V_oc_ref, V
    double m_I_sc;      // I_sc_ref, A
    double m_V_pmax;    // V_mp_ref, V
    double m_I_pmax;    // I_mp_ref, A
    double m_T_NOCT;    // T_NOCT, degree C
    double m_Area;      // A_c, m2
    double m_EfficiencyPercent; // Eff_STC_pct of the file
};

// Rows of pv-modules.csv, in the file's order of their peak power.
inline const std::vector<ModuleRecord>& sampleModules()
{
    static const std::vector<ModuleRecord> records = {
        {"Sharp ND-123UJF", 36, 123.05, 21.78, 7.99, 17.21, 7.15, 49.2, 0.992, 12.40},
        {"Yingli Energy (China) YL260P-29b", 60, 260.05, 44.6, 8.04, 35.0, 7.43, 46.6, 1.624, 16.01},
        {"Canadian Solar CS6P-260P", 60, 260.22, 37.5, 9.12, 30.4, 8.56, 43.6, 1.549, 16.80},
        {"Jinko Solar JKM285M-60", 60, 284.80, 38.7, 9.54, 32.0, 8.9, 44.9, 1.54, 18.49},
        {"JA Solar Holding JAM6(k)-60-300/PR", 60, 300.02, 39.85, 9.75, 32.26, 9.3, 46.4, 1.635, 18.35},
        {"LG Electronics LG300N1C-G4", 60, 300.75, 39.8, 9.9, 32.2, 9.34, 43.2, 1.588, 18.94},
    };
    return records;
}

// A module of a record; its surface is the record's area (1 m wide).
inline C_PVModule makeModule(const ModuleRecord& record)
{
    C_PVModule module;
    module.setName(record.m_Name);
    module.setCellsCount(record.m_Cells);
    module.setP_STC(record.m_P_STC);
    module.setV_oc(record.m_V_oc);
    module.setI_sc(record.m_I_sc);
    module.setV_pmax(record.m_V_pmax);
    module.setI_pmax(record.m_I_pmax);
    module.setT_uc(record.m_T_NOCT);
    module.setWidth(1.0);
    module.setHeight(record.m_Area);
    return module;
}

// Writes the objects as a bundle of the kind into the folder.
template <class T>
void writeBundle(const std::string& folder, const std::vector<T>& objects)
{
    boost::filesystem::create_directories(folder);
    C_CommercialDatabaseBundle<T> bundle;
    bundle.m_Identifier = "sample";
    bundle.m_Objects.assign(objects.begin(), objects.end());
    bundle.saveToFile(folder + "/sample" + C_GenericDatabaseObject<T>::ms_BundleFileExtension);
}
} // namespace EditorTest

namespace EditorTest
{
struct InverterRecord
{
    const char* m_Name;
    double m_Paco;  // nominal AC power, W
    double m_Vdco;  // nominal DC input voltage, V
    double m_Vdcmax;
    double m_Idcmax;
    double m_EfficiencyMaxPercent;
    double m_EfficiencyEuroPercent;
};

// Rows of inverters.csv, in the order of their nominal DC voltage.
inline const std::vector<InverterRecord>& sampleInverters()
{
    static const std::vector<InverterRecord> records = {
        {"Fronius USA: Galvo 1.5-1 208-240 [240V]", 1500, 260, 335, 6.052692, 95.32, 93.54},
        {"Fronius USA: Galvo 2.5-1 208-240 [240V]", 2500, 330, 440, 7.937789, 95.67, 94.84},
        {"ABB: PVI-4.2-OUTD-US [240V]", 4200, 340, 480, 12.852831, 96.40, 95.58},
        {"SMA America: SB3.0-1SP-US-40 [240V]", 3040, 365, 480, 8.591229, 96.99, 95.68},
        {"SolarEdge Technologies Ltd : SE3800H-US [240V]", 3747, 395, 480, 9.567591, 99.17, 98.71},
        {"Fronius International GmbH: Fronius Primo 3.8-1 208-240 [240V]", 3800, 650, 800, 6.017469, 97.15, 94.88},
        {"Chint Power Systems America: CPS SCH100KTL-DO/US-600 [600V]", 100000, 1000, 1300, 101.610352, 98.69, 98.52},
    };
    return records;
}

inline C_Inverter makeInverter(const InverterRecord& record)
{
    C_Inverter inverter;
    inverter.setName(record.m_Name);
    inverter.setNominalPower(record.m_Paco);
    inverter.setNominalInputVoltage(record.m_Vdco);
    inverter.setMaximumInputVoltage(record.m_Vdcmax);
    inverter.setMaximumInputCurrent(record.m_Idcmax);
    inverter.setMaximumEfficiency(record.m_EfficiencyMaxPercent);
    inverter.setEuropeanEfficiency(record.m_EfficiencyEuroPercent);
    return inverter;
}
} // namespace EditorTest
