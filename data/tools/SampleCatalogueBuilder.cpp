// Build-time tool: makes the sample meteo stations, PV modules and inverters
// that the program ships, with the program's own database converter and
// bundle generator (see SampleCatalogue.h).
//
// Usage: SampleCatalogueBuilder <source folder> <Data folder> <work folder> <Samples folder>
// writes <Samples folder>/<Kind>/OrventaSamples<bundle extension> for the
// kinds MeteoStations, Modules and Inverters.

#include "SampleCatalogue.h"

#include "foundation/I_StringsLocalizer.h"
#include "geodesy/C_Earth.h"

#include <boost/filesystem.hpp>

#include <cstdlib>
#include <exception>
#include <iostream>

int main(int argc, char** argv)
{
    if (argc != 5)
    {
        std::cerr << "Usage: SampleCatalogueBuilder <source folder> <Data folder> <work folder> <Samples folder>\n";
        return 2;
    }
    try
    {
        // The preferences the converter reads and writes stay in the work
        // folder, away from the home of whoever builds.
        const boost::filesystem::path home = boost::filesystem::path(argv[3]) / "home";
        boost::filesystem::create_directories(home);
        ::setenv("HOME", home.c_str(), 1);
        ::unsetenv("XDG_DOCUMENTS_DIR");
        ::unsetenv("XDG_CONFIG_HOME");

        Geo::C_Earth earth; // the default Earth model of every position
        I_StringsLocalizer::initialize(std::string(argv[2]) + "/Tavrell/Language");
        I_StringsLocalizer::setLanguage("English");
        for (const std::string& bundle : SampleCatalogue::buildSamples(argv[1], argv[3], argv[4], "OrventaSamples"))
            std::cout << "Wrote " << bundle << "\n";
        return 0;
    }
    catch (const std::exception& error)
    {
        std::cerr << "SampleCatalogueBuilder: " << error.what() << "\n";
        return 1;
    }
}
