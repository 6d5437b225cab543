// Writes a first corpus for every harness into <folder>/<harness>/: objects of
// every kind in both file forms and in bundles (compressed, and the content
// before compression), the same for the round trips, the sample project, CSV
// records, a mask file, terrain tiles and geoid coefficients of the test
// references, net message records, the data server's answers, the shipped
// label files, language list, type and manufacturer lists and code names, a
// preferences file, the Earth model files of the program and of the test
// references, and data functions. Each file starts with the byte that picks
// its kind where the harness serves several.
//
//     orventa_fuzz_seeds <folder> <source tree>

#include "CatalogueKinds.h"

#include "app/site/FarMaskFile.h"
#include "catalogue/C_CommercialDatabaseBundle.h"
#include "catalogue/C_OrventaPreferences.h"
#include "foundation/C_BasicDataFunction.h"
#include "networking/C_MessageStreams.h"
#include "networking/NetMessages.h"
#include "support/ProjectSamples.h"

#include <boost/filesystem.hpp>

#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <sstream>
#include <vector>

namespace fs = boost::filesystem;

// The sample project's member of the kind, where it has one.
template <class T> const T* sampleMember(const C_PVProject&) { return nullptr; }
template <> const C_PVSite* sampleMember<C_PVSite>(const C_PVProject& p) { return &p.getPVSite(); }
template <> const C_MeteoStation* sampleMember<C_MeteoStation>(const C_PVProject& p) { return &p.getMeteoStation(); }
template <> const C_EconomicParameters* sampleMember<C_EconomicParameters>(const C_PVProject& p) { return &p.getEconomicParameters(); }
template <> const C_PowerNeedsScenario* sampleMember<C_PowerNeedsScenario>(const C_PVProject& p) { return &p.getPowerNeedsScenario(); }
template <> const C_HVConverter* sampleMember<C_HVConverter>(const C_PVProject& p) { return &p.getHVConverter(); }
template <> const C_PVFieldsGroup* sampleMember<C_PVFieldsGroup>(const C_PVProject& p) { return &p.getPVFields(); }
template <> const C_PVField* sampleMember<C_PVField>(const C_PVProject& p) { return &p.getPVFields().getField(0); }
template <> const C_PVModule* sampleMember<C_PVModule>(const C_PVProject& p) { return &p.getPVFields().getField(0).getPVModule(); }
template <> const C_Inverter* sampleMember<C_Inverter>(const C_PVProject& p) { return &p.getPVFields().getField(0).getInverter(); }
template <> const C_PVProject* sampleMember<C_PVProject>(const C_PVProject& p) { return &p; }

namespace
{
std::string g_Root;

std::string readAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void seed(const std::string& harness, const std::string& name, const std::string& content)
{
    const fs::path folder = fs::path(g_Root) / harness;
    fs::create_directories(folder);
    std::ofstream out((folder / name).string(), std::ios::binary | std::ios::trunc);
    out << content;
}

std::string kindByte(std::size_t kind) { return std::string(1, static_cast<char>(kind)); }

// The bundle's content before compression: its portable binary archive.
template <class T> std::string bundlePayload(const C_CommercialDatabaseBundle<T>& bundle)
{
    std::ostringstream out;
    {
        boost::archive::portable_binary_oarchive ar(out);
        ar << bundle;
    }
    return out.str();
}

// The kind's default object and, for the project's members, the sample
// project's, in XML, in binary and in a bundle.
void seedObjects(const C_PVProject& project)
{
    const std::string scratch = FuzzSupport::folder() + "/scratch";
    for (std::size_t k = 0; k < FuzzSupport::KIND_COUNT; ++k)
        FuzzSupport::forKind(k, [&](auto kind) {
            typedef typename decltype(kind)::type T;
            T object;
            object.setName("Seed " + std::to_string(k));
            std::vector<T> objects{object};
            if (const T* member = sampleMember<T>(project))
                objects.push_back(*member);
            for (std::size_t i = 0; i < objects.size(); ++i)
            {
                const std::string name = std::to_string(k) + "-" + std::to_string(i);
                objects[i].saveToFile(scratch);
                seed("fuzz_catalogue_object", name, kindByte(k) + readAll(scratch));
                seed("fuzz_round_trip", name + "-xml", kindByte(k) + kindByte(0) + readAll(scratch));
                objects[i].saveToBinaryFile(scratch);
                seed("fuzz_binary_object", name, kindByte(k) + readAll(scratch));
                seed("fuzz_round_trip", name + "-binary", kindByte(k) + kindByte(1) + readAll(scratch));
            }
            C_CommercialDatabaseBundle<T> bundle;
            bundle.m_Identifier = "Seed bundle";
            bundle.m_Objects.assign(objects.begin(), objects.end());
            bundle.saveToFile(scratch);
            seed("fuzz_bundle", std::to_string(k), kindByte(k) + readAll(scratch));
            seed("fuzz_bundle_readers", std::to_string(k), kindByte(k) + bundlePayload(bundle));
            seed("fuzz_round_trip", std::to_string(k) + "-bundle", kindByte(k) + kindByte(2) + bundlePayload(bundle));
            // Two equal objects and an empty bundle: the folder reader keeps one, lists none.
            bundle.m_Objects.push_back(objects.front());
            seed("fuzz_bundle_readers", std::to_string(k) + "-twice", kindByte(k) + bundlePayload(bundle));
            bundle.m_Objects.clear();
            seed("fuzz_bundle_readers", std::to_string(k) + "-empty", kindByte(k) + bundlePayload(bundle));
        });
}
// A ';'-separated table of the size the kinds' records take, in lines and in
// columns, with a name, numbers and the first type name of the kind.
template <class T> std::string csvTable()
{
    const std::string type = T::ms_TypesList.empty() ? std::string("SG") : T::ms_TypesList.begin()->first;
    std::ostringstream text;
    for (int line = 0; line < 4; ++line)
    {
        for (int column = 0; column < 170; ++column)
        {
            if (column > 0)
                text << ';';
            if (column == 1 || line == 0)
                text << "Name " << line << "-" << column;
            else if (column == 8)
                text << type;
            else
                text << (line * 7 + column) % 40 << ".5";
        }
        text << "\r\n";
    }
    return text.str();
}

void seedCsv()
{
    const auto write = [](int k, const std::string& table) { seed("fuzz_csv_import", std::to_string(k), kindByte(k) + table); };
    write(0, csvTable<C_Battery>());
    write(1, csvTable<C_MeteoStation>());
    write(2, csvTable<C_PVModule>());
    write(3, csvTable<C_Inverter>());
    write(4, csvTable<C_Regulator>());
    write(5, csvTable<C_PVSite>());
    write(6, csvTable<C_EconomicParameters>());
    write(7, csvTable<C_HVConverter>());
}

void seedMaskFile()
{
    std::string text = std::string(FarMaskFile::HEADER) + "\r\n";
    for (int i = 2; i <= 19; ++i)
        text += "En-t\xEAte " + std::to_string(i) + "\r\n";
    for (int a = 0; a < 360; a += 15)
        text += std::to_string(a) + "\t" + std::to_string((a * 7) % 25) + ".5\r\n";
    seed("fuzz_mask_file", "quintarn", text);
}

void seedTerrain(const std::string& sources)
{
    const fs::path terrain = fs::path(sources) / "tests/reference/terrain";
    for (const auto& entry : fs::directory_iterator(terrain))
    {
        const std::string name = entry.path().filename().string();
        const std::string ext = entry.path().extension().string();
        if (ext == ".mntz" || ext == ".tif")
            seed("fuzz_terrain", name, kindByte(ext == ".mntz" ? 0 : 1) + readAll(entry.path().string()));
    }
    seed("fuzz_terrain", "egm96", kindByte(2) + readAll((fs::path(sources) / "tests/reference/egm96/egm96_degree12.bin").string()));
}

void seedNetRecords()
{
    C_MessageStreams streams(4096);
    FederateBasicData federate;
    federate.m_FederateName = "Seed";
    federate.m_HostAddress = "127.0.0.1";
    const C_FederateBasicDataMsg first(federate);
    const C_TickFederateMsg tick(0.25);
    const C_KinematicDataMsg kinematic{KinematicData()};
    const C_SubscriptionsMsg subscriptions(std::vector<unsigned int>{1, 3, 4});
    const C_PingRequestMsg ping(12.5);
    for (const C_NetMessage* message :
         std::vector<const C_NetMessage*>{&first, &tick, &kinematic, &subscriptions, &ping, &first})
        streams.save(*message);
    std::string records;
    streams.sendPending([&records](const char* data, std::size_t length) {
        records.append(data, length);
        return static_cast<long>(length);
    });
    seed("fuzz_net_records", "federation", std::string("\x06\x2a") + records);
}

void seedDataServer(const std::string& scratchFolder)
{
    seed("fuzz_dataserver_answers", "version", kindByte(0) + "1.7\nnotes\nhttps://example.org/download\n");
    seed("fuzz_dataserver_answers", "login",
         kindByte(1) + "Tavrell 2024\n1200 products\n\nModules/Tavrell.modules.bundle https://example.org/m "
                        "Inverters/Tavrell.inverters.bundle https://example.org/i\n\n\n");
    const char* categories[] = {"Batteries", "Economics", "HVConverters", "Inverters",
                                "MeteoStations", "Modules", "Regulators", "Sites"};
    for (int c = 0; c < 8; ++c)
    {
        // A bundle of the category's kind: the matching seed of fuzz_bundle.
        const std::string kinds[] = {"2", "5", "4", "1", "10", "0", "3", "9"};
        const std::string bundle = readAll((fs::path(g_Root) / "fuzz_bundle" / kinds[c]).string());
        seed("fuzz_dataserver_answers", categories[c], kindByte(2 + c) + bundle.substr(1));
    }
    (void)scratchFolder;
}

// The files the program ships in a language folder: labels, the language
// list, type and manufacturer lists, code names.
void seedLanguageFiles()
{
    const fs::path languages = fs::path(ORVENTA_BIN_DIR) / "../Data/Tavrell/Language";
    seed("fuzz_labels", "language_list", kindByte(1) + readAll((languages / "language_list.xml").string()));
    for (const char* language : {"English", "Francais"})
        for (const auto& entry : fs::directory_iterator(languages / language))
        {
            const std::string name = entry.path().filename().string();
            const std::string text = readAll(entry.path().string());
            const std::string seedName = std::string(language) + "-" + name;
            if (name.find("TypesList") != std::string::npos || name.find("ManufacturersList") != std::string::npos)
                seed("fuzz_catalogue_list", seedName, text);
            else if (name == "CountryNames.xml" || name == "ClimateNames.xml")
                seed("fuzz_code_names", seedName, text);
            else if (entry.path().extension() == ".xml")
                seed("fuzz_labels", seedName, kindByte(0) + text);
        }
}

// The preferences file as the program writes it on its first use.
void seedPreferences()
{
    const fs::path file = fs::path(FuzzSupport::folder()) / "Documents/Orventa/OrventaPreferences.xml";
    fs::create_directories(file.parent_path());
    C_OrventaPreferences::setUserNotifier([](const std::string&) {});
    C_OrventaPreferences::setDBServerUrl("https://example.org/orventa");
    C_OrventaPreferences::savePreferences();
    seed("fuzz_preferences", "written", readAll(file.string()));
}

void seedEarth(const std::string& sources)
{
    seed("fuzz_earth", "Earth_Orventa.xml", readAll((fs::path(ORVENTA_BIN_DIR) / "../Data/Tavrell/Earth_Orventa.xml").string()));
    for (const auto& entry : fs::directory_iterator(fs::path(sources) / "tests/reference/earth"))
        if (entry.path().extension() == ".xml")
            seed("fuzz_earth", entry.path().filename().string(), readAll(entry.path().string()));
}

// A function of a few points and one of a single point.
void seedDataFunctions()
{
    const std::string scratch = FuzzSupport::folder() + "/scratch";
    Maths::C_BasicDataFunction function;
    function.addPoint(-10.0, 0.25);
    function.addPoint(0.0, 1.0);
    function.addPoint(25.0, 0.95);
    function.addPoint(70.0, 0.8);
    function.save(scratch);
    seed("fuzz_data_function", "four-points", readAll(scratch));
    Maths::C_BasicDataFunction single;
    single.addPoint(1.0, 2.0);
    single.save(scratch);
    seed("fuzz_data_function", "one-point", readAll(scratch));
}
} // namespace

int main(int argc, char** argv)
{
    if (argc != 3)
    {
        std::cerr << "usage: orventa_fuzz_seeds <corpus folder> <source tree>\n";
        return 2;
    }
    g_Root = fs::absolute(argv[1]).string();
    const std::string sources = fs::absolute(argv[2]).string();
    try
    {
        FuzzSupport::start();
        const std::unique_ptr<C_PVProject> project = TestSupport::makeSampleProject(3);
        seedObjects(*project);
        project->saveToBinaryFile(FuzzSupport::folder() + "/scratch");
        seed("fuzz_project", "sample-3-fields", readAll(FuzzSupport::folder() + "/scratch"));
        TestSupport::makeSampleProject(1)->saveToBinaryFile(FuzzSupport::folder() + "/scratch");
        seed("fuzz_project", "sample-1-field", readAll(FuzzSupport::folder() + "/scratch"));
        seedCsv();
        seedMaskFile();
        seedTerrain(sources);
        seedNetRecords();
        seedDataServer(FuzzSupport::folder());
        seedLanguageFiles();
        seedPreferences();
        seedEarth(sources);
        seedDataFunctions();
    }
    catch (const std::exception& e)
    {
        std::cerr << "orventa_fuzz_seeds: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
