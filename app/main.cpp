// Orventa: program entry.
// For now the program knows its command line and prints its options; the main
// window and the utilities are started from here as they are built.

#include "foundation/mtiostream.h"
#include "platform/Platform.h"

#include <boost/program_options.hpp>

namespace po = boost::program_options;

int main(int argc, char** argv)
{
    Platform::setFloatingPointDefaults();
    po::options_description description("Allowed options");
    try
    {
        description.add_options()
            ("help", "produce help message")
            ("DatabaseConverterUtility", "Lancement de l'utilitaire de conversion de BDD")
            ("CommercialDatabaseBundleGeneratorUtility",
             "Lancement de l'utilitaire de g\xE9n\xE9ration fichiers commerciaux");
        po::variables_map vm;
        po::store(po::command_line_parser(argc, argv).options(description).allow_unregistered().run(), vm);
        po::notify(vm);
        {
            boost::recursive_mutex::scoped_lock lock(std::mtcout.m_Mutex);
            std::mtcout << description << std::endl;
        }
        return 1;
    }
    catch (const std::exception& e)
    {
        boost::recursive_mutex::scoped_lock lock(std::mtcerr.m_Mutex);
        std::mtcerr << e.what() << std::endl;
        return 1;
    }
}
