#pragma once
// Reads the committed reference tables of the site irradiation engine
// (tests/reference/solar/site_irradiation_reference.txt, written by the numpy
// script beside it) and builds the matching station and site.

#include <map>
#include <string>
#include <vector>

struct SiteReferenceCase
{
    std::string name;
    double stationLat = 0, stationLon = 0, stationAlt = 0, stationGmt = 0;
    int climate = 0;
    bool southern = false;
    bool sgdi = false;
    double siteLat = 0, siteLon = 0, siteAlt = 0, siteGmt = 0, tilt = 0, azimuth = 0; // degrees
    std::vector<double> albedo;
    std::map<double, double> mask;
    std::map<std::string, std::vector<double>> values;
};

std::vector<SiteReferenceCase> loadSiteReferenceCases();
