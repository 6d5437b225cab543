/*
 * Reads a text table into a list of cases, line by line. The first word of a line decides where
 * the rest goes: "case" starts a fresh record, "end" stores it, so a record without its "end" is
 * not returned.
 */
#include "SiteReference.h"

#include "support/TestSupport.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

std::vector<SiteReferenceCase> loadSiteReferenceCases()
{
    std::ifstream in(TestSupport::referencePath("solar/site_irradiation_reference.txt"));
    // An empty list would let a loop over the cases pass without checking anything.
    if (!in)
        throw std::runtime_error("missing reference table");
    std::vector<SiteReferenceCase> cases;
    std::string line;
    SiteReferenceCase current;
    while (std::getline(in, line))
    {
        std::istringstream s(line);
        std::string key;
        s >> key;
        if (key == "case")
        {
            // Albedo and value series are appended to, so the previous case's numbers must go
            // first.
            current = SiteReferenceCase();
            s >> current.name;
        }
        else if (key == "station")
        {
            int southern = 0, sgdi = 0;
            s >> current.stationLat >> current.stationLon >> current.stationAlt >> current.stationGmt >> current.climate >>
                southern >> sgdi;
            current.southern = southern != 0;
            current.sgdi = sgdi != 0;
        }
        else if (key == "site")
            s >> current.siteLat >> current.siteLon >> current.siteAlt >> current.siteGmt >> current.tilt >> current.azimuth;
        else if (key == "albedo")
        {
            double v;
            while (s >> v)
                current.albedo.push_back(v);
        }
        else if (key == "mask")
        {
            std::string pair;
            while (s >> pair)
            {
                const std::size_t colon = pair.find(':');
                // The text -90:10 stores 10 under -90.
                current.mask[std::stod(pair.substr(0, colon))] = std::stod(pair.substr(colon + 1));
            }
        }
        else if (key == "end")
            cases.push_back(current);
        else if (!key.empty())
        {
            // Other first words name a series; a repeated name extends it, and blank lines are
            // skipped.
            std::vector<double>& v = current.values[key];
            double x;
            while (s >> x)
                v.push_back(x);
        }
    }
    return cases;
}
