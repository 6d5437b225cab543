#pragma once
// The values a PV field's production run reads from its project: the kind of
// installation, the output current, the loss percentages, the depreciation
// period of the economics and the monthly wind speeds of the meteo station.

#include <array>

struct PVFieldProjectValues
{
    // Project type id: 0 and 1 grid-connected, 2 batteries covering network
    // outages, 3 stand-alone.
    unsigned int typeId = 0;
    // 0 AC output through inverters, 1 DC output.
    unsigned int outputCurrentType = 0;
    // Loss percentages.
    double meteoUncertainty = 0.0;
    double modulesDirt = 0.0;
    double caracteristicsSpreading = 0.0;
    // Depreciation period of the economics, years.
    double dureeAmortissment = 0.0;
    // Monthly mean wind speeds, January first.
    std::array<double, 12> windSpeeds{};
    // Latitude of the site the field stands on, radians: the storage's winter
    // is that site's own (SeasonPairing::isWinterMonth).
    double siteLatitude = 0.0;
};

// The field's loss factor: modules at their mid-life degradation
// (1 - d)^(D / 2), then the three loss percentages of the project.
double computePerformanceFactor(const double& perYearDecrease, const PVFieldProjectValues& project);

class C_PVProject;

// The values of a project, read once for a production run. Missing monthly
// wind speeds (a station with fewer than twelve) count as calm.
PVFieldProjectValues readPVFieldProjectValues(const C_PVProject& project);
