/*
 * Gives the two test kinds their collection names and file extensions, and builds the surroundings
 * in which generic screens can run on them. The environment copies the shipped language folder to
 * a temporary one, adds list and label files for each language, then switches to English and
 * points the user database at a fresh folder. The kinds' lists are static and shared by all tests,
 * so they are emptied both on entry and on exit.
 */
#include "ScreenTestKinds.h"

#include "catalogue/C_OrventaPreferences.h"

#include <boost/archive/xml_oarchive.hpp>
#include <boost/filesystem.hpp>
#include <boost/serialization/map.hpp>
#include <boost/serialization/utility.hpp>

#include <fstream>

// These specializations are definitions, so they belong in one source file; in the header, each
// file including it would define them again.
template <>
std::string C_GenericDatabaseObject<C_ScreenGadget>::ms_CollectionName = "ScreenGadgets";
template <>
std::string C_GenericDatabaseObject<C_ScreenGadget>::ms_FileExtension = ".screengadget.xml";
template <>
std::string C_GenericDatabaseObject<C_ScreenGadget>::ms_BundleFileExtension = ".screengadgets.bundle";
template <>
std::string C_GenericDatabaseObject<C_ScreenRecord>::ms_CollectionName = "ScreenRecords";
template <>
std::string C_GenericDatabaseObject<C_ScreenRecord>::ms_FileExtension = ".screenrecord.xml";
template <>
std::string C_GenericDatabaseObject<C_ScreenRecord>::ms_BundleFileExtension = ".screenrecords.bundle";

namespace
{
template <class Map>
void writeArchive(const std::string& path, const char* element, const Map& map)
{
    // The archive is declared after the stream and so destroyed before it: its destructor writes
    // the closing XML tag, which needs the stream still open.
    std::ofstream out(path);
    boost::archive::xml_oarchive archive(out);
    archive << boost::serialization::make_nvp(element, map);
}

void clearLists()
{
    C_GenericDatabaseObject<C_ScreenGadget>::ms_TypesList.clear();
    C_GenericDatabaseObject<C_ScreenGadget>::ms_ManufacturersList.clear();
    C_GenericDatabaseObject<C_ScreenRecord>::ms_TypesList.clear();
    C_GenericDatabaseObject<C_ScreenRecord>::ms_ManufacturersList.clear();
}

const std::map<std::string, std::string> kEditorLabels = {
    {"LABEL_TEST_NAME", "Name :"}, {"LABEL_TEST_POWER", "Power (W) :"},
    {"LABEL_TEST_LOAD", "Load"},   {"LABEL_TEST_SAVE", "Save"}};
} // namespace

namespace ScreenTest
{
Environment::Environment(const NameIdList& types, const NameIdList& manufacturers)
{
    namespace fs = boost::filesystem;
    const fs::path shipped = TestSupport::dataPath("Tavrell/Language");
    for (const auto& entry : fs::recursive_directory_iterator(shipped))
    {
        // The iterator visits a folder before its contents, so the target folder exists by the
        // time its files are copied.
        const fs::path target = fs::path(m_Languages.path()) / fs::relative(entry.path(), shipped);
        if (fs::is_directory(entry.path()))
            fs::create_directories(target);
        else
            fs::copy_file(entry.path(), target, fs::copy_options::overwrite_existing);
    }
    // This has to follow the copy and precede the loops, which ask the localizer for its
    // languages.
    I_StringsLocalizer::initialize(m_Languages.path());
    for (const std::string& language : I_StringsLocalizer::getLanguageList())
    {
        const std::string folder = m_Languages.path() + "/" + language + "/";
        for (const std::string collection : {"ScreenGadgets", "ScreenRecords"})
        {
            writeArchive(folder + collection + "TypesList.xml", "types_list", types);
            writeArchive(folder + collection + "ManufacturersList.xml", "manufacturers_list", manufacturers);
        }
    }
    writeLabels("ScreenGadgetsIhm.xml", kEditorLabels);
    writeLabels("ScreenRecordsIhm.xml", kEditorLabels);
    // An empty map still gives a well-formed file with an empty list.
    writeLabels("ScreenGadgetsSelectorIhm.xml", {});
    writeLabels("ScreenRecordsSelectorIhm.xml", {});
    I_StringsLocalizer::setLanguage("English");
    clearLists();

    m_DatabaseRoot = m_Database.path() + "/Database";
    // The current root is read before it is replaced, so that the destructor can put it back.
    m_PreviousDatabaseRoot = C_OrventaPreferences::getUserDataBasePath();
    C_OrventaPreferences::setUserDataBasePath(m_DatabaseRoot);
}

Environment::~Environment()
{
    C_OrventaPreferences::setUserDataBasePath(m_PreviousDatabaseRoot);
    clearLists();
}

void Environment::writeLabels(const std::string& fileName, const std::map<std::string, std::string>& labels) const
{
    for (const std::string& language : I_StringsLocalizer::getLanguageList())
        writeArchive(m_Languages.path() + "/" + language + "/" + fileName, "labels_list", labels);
}
} // namespace ScreenTest
