#pragma once
// Base of every catalogue kind (C_Inverter, C_PVModule, C_MeteoStation, ...):
// the object's identity (a free-text name, a type id and a manufacturer id
// that refer to the kind's type and manufacturer lists), the names under which
// the kind is stored (collection folder, object-file extension, bundle
// extension), the kind's type and manufacturer lists, and the save and load of
// one object as an XML or portable binary file, and the import of an older
// CSV database.
//
// T is the kind itself. Each kind's source defines the three string statics:
//   template <> std::string C_GenericDatabaseObject<C_Inverter>::ms_CollectionName = "Inverters";
//   template <> std::string C_GenericDatabaseObject<C_Inverter>::ms_FileExtension = ".inverter.xml";
//   template <> std::string C_GenericDatabaseObject<C_Inverter>::ms_BundleFileExtension = ".inverters.bundle";
// and serializes this base first (after C_PhysicalElement for equipment) as
//   ar & boost::serialization::make_nvp("C_GenericDatabaseObjectC_Inverter",
//            boost::serialization::base_object<C_GenericDatabaseObject<C_Inverter>>(*this));

#include "foundation/ArchiveLayout.h"
#include "catalogue/C_OrventaPreferences.h"
#include "catalogue/CatalogueFiles.h"
#include "catalogue/CatalogueLists.h"
#include "catalogue/FileErrors.h"
#include "catalogue/C_Bounds.h"
#include "catalogue/C_CSVRecord.h"
#include "catalogue/CSVNumericCell.h"
#include "catalogue/FindingTexts.h"
#include "catalogue/LabelTexts.h"
#include "catalogue/ShownNumbers.h"
#include "catalogue/ShortenedTexts.h"
#include "foundation/C_CSVFileParser.h"
#include "foundation/C_ImplausibleValue.h"
#include "foundation/C_Utf8XmlOArchive.h"
#include "foundation/C_ZarkelException.h"

#include <boost/archive/xml_iarchive.hpp>
#include <boost/archive/xml_oarchive.hpp>
#include <boost/serialization/access.hpp>
#include <boost/serialization/tracking.hpp>
#include <boost/system/system_error.hpp>

#include <exception>
#include <istream>
#include <map>
#include <memory>
#include <new>
#include <ostream>
#include <sstream>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

class C_PVProject;
class C_MeteoStation;
class C_PVFieldsGroup;
class C_PVField;

// The fixed form of a kind's object files: 1 = portable binary archive,
// 0 = XML archive. Projects, meteo stations, field groups and fields are
// binary; every other kind is XML.
template <class T>
struct C_ObjectFileForm
{
    static constexpr int value = 0;
};
template <>
struct C_ObjectFileForm<C_PVProject>
{
    static constexpr int value = 1;
};
template <>
struct C_ObjectFileForm<C_MeteoStation>
{
    static constexpr int value = 1;
};
template <>
struct C_ObjectFileForm<C_PVFieldsGroup>
{
    static constexpr int value = 1;
};
template <>
struct C_ObjectFileForm<C_PVField>
{
    static constexpr int value = 1;
};

// Links that an object keeps to other objects of the model (the fields group
// of the economic parameters and of a needs scenario, for instance) are no
// part of its file. A load reads into a fresh object and assigns it to the
// target; before reading, the kind hands the target's links to the fresh
// object here, so that the load uses them and leaves them as they were.
template <class T>
struct C_ModelLinks
{
    static void carry(const T& /*from*/, T& /*to*/) {}
};

// What a conversion of a CSV database wrote and what it refused. Records are
// numbered as the spreadsheet shows them (from 1).
struct C_CSVConversion
{
    struct C_Refused
    {
        // The record's number, and whether records run along columns.
        int m_Record;
        bool m_Column;
        // Why, in the editor's words: its cells that are not numbers or not
        // in their list, its values outside their range (or what its reader
        // threw).
        std::string m_Why;
        // A record without a name: no file is written for it.
        bool m_NoName = false;
        // A record read as a heading that holds an object (m_Why: its name):
        // no file is written for it.
        bool m_Heading = false;
    };
    // A record written with cells read otherwise than written (a cell "40V"
    // read as 40), and what its reader told of them, in the editor's words.
    struct C_ReadAs
    {
        int m_Record;
        bool m_Column;
        std::string m_Told;
    };
    int m_Written = 0;
    // The records that the file of the kind begins with as headings.
    int m_Headings = 0;
    // The records written, in the order of the file.
    std::vector<int> m_WrittenRecords;
    std::vector<C_ReadAs> m_ReadAs;
    // Whether records run along columns, and the folder written to.
    bool m_Columns = false;
    std::string m_Folder;
    std::vector<C_Refused> m_Refused;
    // What ended the conversion before its last record (NONE when it went to
    // the end): an object that could not be saved, the memory running out, or
    // a fault of the program while a record was read. The records before it
    // stay written.
    enum class C_StopCause
    {
        NONE,
        NOT_SAVED,
        OUT_OF_MEMORY,
        FAULT
    };
    C_StopCause m_StopCause = C_StopCause::NONE;
    // Its words: the save's message, in the user's words, or the fault's
    // message ("" for the memory running out).
    std::string m_Stop;
    // The record it ended at (0 when it went to the end).
    int m_StopRecord = 0;
};

template <class T>
class C_GenericDatabaseObject
{
public:
    typedef std::map<std::string, unsigned int> NameIdList;

    // Empty name, both ids 0; then the kind's type list and manufacturer list
    // are loaded (once per kind).
    C_GenericDatabaseObject();
    // Copy and assignment copy the name and both ids and load no list.
    C_GenericDatabaseObject(const C_GenericDatabaseObject& other);
    // Moves the name and loads no list: a vector of objects (a bundle being
    // read) grows without copying them.
    C_GenericDatabaseObject(C_GenericDatabaseObject&& other) noexcept;
    C_GenericDatabaseObject& operator=(const C_GenericDatabaseObject& other);
    virtual ~C_GenericDatabaseObject();

    // Same name (byte for byte), same type id and same manufacturer id.
    virtual bool operator==(const C_GenericDatabaseObject& other) const;

    virtual void setName(const std::string& name);
    // Looks the name up in the type list; an unknown name throws
    // C_ZarkelException(name + " is not a valid type") and changes nothing.
    virtual void setType(const std::string& typeName);
    virtual void setTypeId(unsigned int typeId);
    virtual void setManufacturer(const std::string& manufacturerName);
    virtual void setManufacturerId(unsigned int manufacturerId);

    virtual const std::string& getName() const;
    // The first name (in byte order) that carries the object's type id; an
    // id missing from the list throws C_ZarkelException(id + " is not a valid type Id").
    virtual const std::string& getTypeName() const;
    virtual unsigned int getTypeId() const;
    // Position (from 0) of the type name in the type list.
    virtual int getTypeIndex() const;
    virtual const std::string& getManufacturerName() const;
    virtual unsigned int getManufacturerId() const;
    virtual int getManufacturerIndex() const;

    // A full path in the kind's default folder naming no existing entry:
    // stem + extension, then stem + "-v2" + extension, "-v3", ... The stem is
    // the object's name with '/' and '\' replaced by '-' and '|' by 'I', in
    // UTF-8 (CatalogueFiles::fileStem); a file named in the name's
    // Windows-1252 bytes holds its name too.
    virtual std::string getUniqueFileName() const;
    // Object files. A load reads into a new object of the kind and replaces
    // this one only when the whole file was read. A save writes a temporary
    // file in the target's folder and renames it over the target only after a
    // successful write and close; a missing default folder of the kind is
    // created first.
    virtual void loadFromFile(const std::string& fileName);
    virtual void saveToFile(const std::string& fileName) const;
    virtual void loadFromBinaryFile(const std::string& fileName);
    virtual void saveToBinaryFile(const std::string& fileName) const;
    // Reads one record of an older CSV database. The base refuses:
    // "loadFromCSVDatabase method not implemented for class " + type name.
    virtual void loadFromCSVDatabase(const C_CSVFileParser& parser, int record);
    virtual void loadFromCSVFile(const std::string& fileName, int record);

    // The id of a name in the kind's list of any language, letter case aside
    // when no name is equal as written (CatalogueLists::findInAnyLanguage):
    // a file written in any language reads the same whatever the current
    // language. Throws for a name no language lists.
    static unsigned int getTypeIdFromName(const std::string& name);
    static unsigned int getManufacturerIdFromName(const std::string& name);
    // Read the lists in the current language: again when the language
    // changed since they were read (CatalogueLists::loadLanguageList).
    static void loadTypesList();
    static void loadManufacturersList();
    // The user database directory joined with the collection name.
    static std::string getDefaultDirectory();
    // Converts every record from first on into object files of the kind's
    // fixed form in the kind's default folder. Each record is judged alone, as
    // the load of its file will read it: one holding a cell that is not a
    // number, a name missing from its list or a value outside its range is
    // not written, and the answer names it; only what loads back is written.
    // Empty lines and lines of separators alone are passed over; a record
    // before first (a heading) that reads whole as an object is told. Only a
    // file that cannot be opened, or whose cells are divided by another
    // separator than ';', throws; an object that cannot be
    // saved, the memory running out or a fault of the program ends the
    // conversion, and the answer tells it.
    static C_CSVConversion convertCSVDatabase(const std::string& fileName, bool columns, int first);
    // Why object, read from a record, would not load back from its file as
    // it is: what its reader found (read: the findings of the record's read,
    // among them the texts of its cells), else what the load of its file
    // finds, each value as the record's cell writes it, in the editor's
    // words, the object named once ("" when it loads back whole).
    static std::string refusalOnLoad(const T& object, const LoadedValues::C_Findings& read);

    // Why a record named name cannot be saved under its file name leaf (its
    // stem and what the file name adds to it): a name longer than the file
    // system takes, told with the name shortened, its length and the most
    // letters of it that fit (fewer where its letters beyond ASCII take two
    // bytes of the file name); "" when it fits.
    static std::string nameTooLong(const std::string& name, const std::string& leaf);

    // Loads or saves an object file in the kind's fixed form.
    static void loadObjectFile(T& object, const std::string& fileName);
    static void saveObjectFile(const T& object, const std::string& fileName);
    // Reads an object file in the kind's fixed form into fresh, a new object
    // that nothing refers to yet, without the copy a load makes: the failures
    // are those of a load, and a failure leaves fresh partly read (its owner
    // drops it).
    static void readNewObject(T& fresh, const std::string& fileName);

    static std::string ms_CollectionName;
    static std::string ms_FileExtension;
    static std::string ms_BundleFileExtension;
    static constexpr int ms_UseBinaryFormat = C_ObjectFileForm<T>::value;
    static NameIdList ms_TypesList;
    static NameIdList ms_ManufacturersList;

protected:
    std::string m_Name;
    unsigned int m_TypeId;
    unsigned int m_ManufacturerId;

private:
    friend class boost::serialization::access;
    template <class Archive>
    void serialize(Archive& ar, const unsigned int /*version*/)
    {
        ar& boost::serialization::make_nvp("m_Name", m_Name);
        ar& boost::serialization::make_nvp("m_TypeId", m_TypeId);
        ar& boost::serialization::make_nvp("m_ManufacturerId", m_ManufacturerId);
        if (Archive::is_loading::value)
            checkLoadedIds();
    }

    // The ids read from a file must be entries of the kind's lists, where the
    // screens, the report and the site look them up: an id that is not is an
    // unknown code (LoadedValues::C_Bounds::unknownCode), told with the
    // object's name, the field and the list's names. A list that is not
    // installed (its file missing) judges nothing.
    void checkLoadedIds() const;
    // The names of a list's entries, in the order of the list.
    static std::vector<std::string> choiceNames(const NameIdList& list);
    // Whether list holds id; a list that is not installed (empty) takes any.
    static bool takesId(const NameIdList& list, unsigned int id);

    // Read a file of the given form into fresh (a new object).
    static void readXmlFile(T& fresh, const std::string& fileName);
    static void readBinaryFile(T& fresh, const std::string& fileName);

    static const std::string& nameOfId(const NameIdList& list, unsigned int id, const char* what);
    static int indexOfName(const NameIdList& list, const std::string& name);
    const T& self() const { return static_cast<const T&>(*this); }
    T& self() { return static_cast<T&>(*this); }
};

// The catalogue base is never tracked: objects are saved by value only.
namespace boost
{
namespace serialization
{
template <class T>
struct tracking_level<C_GenericDatabaseObject<T>>
{
    typedef mpl::integral_c_tag tag;
    typedef mpl::int_<track_never> type;
    BOOST_STATIC_CONSTANT(int, value = type::value);
};
} // namespace serialization
} // namespace boost

template <class T>
typename C_GenericDatabaseObject<T>::NameIdList C_GenericDatabaseObject<T>::ms_TypesList;
template <class T>
typename C_GenericDatabaseObject<T>::NameIdList C_GenericDatabaseObject<T>::ms_ManufacturersList;

template <class T>
C_GenericDatabaseObject<T>::C_GenericDatabaseObject() : m_TypeId(0), m_ManufacturerId(0)
{
    // Objects are made by the thousand when a bundle loads: an object only
    // reads a list that is still empty. The screens read the lists again
    // after a language change (CatalogueLists::followLanguage).
    if (ms_TypesList.empty())
        loadTypesList();
    if (ms_ManufacturersList.empty())
        loadManufacturersList();
}

template <class T>
C_GenericDatabaseObject<T>::C_GenericDatabaseObject(const C_GenericDatabaseObject& other)
    : m_Name(other.m_Name), m_TypeId(other.m_TypeId), m_ManufacturerId(other.m_ManufacturerId)
{
}

template <class T>
C_GenericDatabaseObject<T>::C_GenericDatabaseObject(C_GenericDatabaseObject&& other) noexcept
    : m_Name(std::move(other.m_Name)), m_TypeId(other.m_TypeId), m_ManufacturerId(other.m_ManufacturerId)
{
}

template <class T>
C_GenericDatabaseObject<T>& C_GenericDatabaseObject<T>::operator=(const C_GenericDatabaseObject& other)
{
    m_Name = other.m_Name;
    m_TypeId = other.m_TypeId;
    m_ManufacturerId = other.m_ManufacturerId;
    return *this;
}

template <class T>
C_GenericDatabaseObject<T>::~C_GenericDatabaseObject() = default;

template <class T>
bool C_GenericDatabaseObject<T>::operator==(const C_GenericDatabaseObject& other) const
{
    return m_Name == other.m_Name && m_TypeId == other.m_TypeId && m_ManufacturerId == other.m_ManufacturerId;
}

template <class T>
void C_GenericDatabaseObject<T>::setName(const std::string& name)
{
    m_Name = name;
}

template <class T>
void C_GenericDatabaseObject<T>::setType(const std::string& typeName)
{
    m_TypeId = getTypeIdFromName(typeName);
}

template <class T>
void C_GenericDatabaseObject<T>::setTypeId(unsigned int typeId)
{
    m_TypeId = typeId;
}

template <class T>
void C_GenericDatabaseObject<T>::setManufacturer(const std::string& manufacturerName)
{
    m_ManufacturerId = getManufacturerIdFromName(manufacturerName);
}

template <class T>
void C_GenericDatabaseObject<T>::setManufacturerId(unsigned int manufacturerId)
{
    m_ManufacturerId = manufacturerId;
}

template <class T>
const std::string& C_GenericDatabaseObject<T>::getName() const
{
    return m_Name;
}

template <class T>
const std::string& C_GenericDatabaseObject<T>::nameOfId(const NameIdList& list, unsigned int id, const char* what)
{
    for (const auto& entry : list)
        if (entry.second == id)
            return entry.first;
    throw C_ZarkelException(std::to_string(id) + what);
}

template <class T>
bool C_GenericDatabaseObject<T>::takesId(const NameIdList& list, unsigned int id)
{
    for (const auto& entry : list)
        if (entry.second == id)
            return true;
    return list.empty();
}

template <class T>
void C_GenericDatabaseObject<T>::checkLoadedIds() const
{
    LoadedValues::C_Bounds bounds(LabelTexts::RANGES_FILE, m_Name);
    // An id written as a text that is no whole number names no entry.
    const bool typeWritten = bounds.writtenCode(LabelTexts::RANGES_FILE, "LABEL_TYPE", &m_TypeId,
                                                [] { return choiceNames(ms_TypesList); });
    const bool manufacturerWritten = bounds.writtenCode(LabelTexts::RANGES_FILE, "LABEL_MANUFACTURER",
                                                        &m_ManufacturerId,
                                                        [] { return choiceNames(ms_ManufacturersList); });
    if (!typeWritten && !takesId(ms_TypesList, m_TypeId))
        bounds.unknownCode(LabelTexts::RANGES_FILE, "LABEL_TYPE", m_TypeId, choiceNames(ms_TypesList));
    if (!manufacturerWritten && !takesId(ms_ManufacturersList, m_ManufacturerId))
        bounds.unknownCode(LabelTexts::RANGES_FILE, "LABEL_MANUFACTURER", m_ManufacturerId,
                           choiceNames(ms_ManufacturersList));
}

template <class T>
std::vector<std::string> C_GenericDatabaseObject<T>::choiceNames(const NameIdList& list)
{
    std::vector<std::string> names;
    names.reserve(list.size());
    for (const auto& entry : list)
        names.push_back(entry.first);
    return names;
}

template <class T>
int C_GenericDatabaseObject<T>::indexOfName(const NameIdList& list, const std::string& name)
{
    int index = 0;
    for (const auto& entry : list)
    {
        if (entry.first == name)
            return index;
        ++index;
    }
    return -1; // not reached: the name comes from the same list
}

template <class T>
const std::string& C_GenericDatabaseObject<T>::getTypeName() const
{
    return nameOfId(ms_TypesList, m_TypeId, " is not a valid type Id");
}

template <class T>
unsigned int C_GenericDatabaseObject<T>::getTypeId() const
{
    return m_TypeId;
}

template <class T>
int C_GenericDatabaseObject<T>::getTypeIndex() const
{
    return indexOfName(ms_TypesList, getTypeName());
}

template <class T>
const std::string& C_GenericDatabaseObject<T>::getManufacturerName() const
{
    return nameOfId(ms_ManufacturersList, m_ManufacturerId, " is not a valid manufacturer Id");
}

template <class T>
unsigned int C_GenericDatabaseObject<T>::getManufacturerId() const
{
    return m_ManufacturerId;
}

template <class T>
int C_GenericDatabaseObject<T>::getManufacturerIndex() const
{
    return indexOfName(ms_ManufacturersList, getManufacturerName());
}

template <class T>
unsigned int C_GenericDatabaseObject<T>::getTypeIdFromName(const std::string& name)
{
    unsigned int id = 0;
    if (!CatalogueLists::findInAnyLanguage(ms_TypesList, ms_CollectionName + "TypesList.xml", "types_list", name, id))
        throw C_ZarkelException(name + " is not a valid type");
    return id;
}

template <class T>
unsigned int C_GenericDatabaseObject<T>::getManufacturerIdFromName(const std::string& name)
{
    unsigned int id = 0;
    if (!CatalogueLists::findInAnyLanguage(ms_ManufacturersList, ms_CollectionName + "ManufacturersList.xml",
                                           "manufacturers_list", name, id))
        throw C_ZarkelException(name + " is not a valid manufacturer");
    return id;
}

template <class T>
void C_GenericDatabaseObject<T>::loadTypesList()
{
    CatalogueLists::loadLanguageList(ms_TypesList, ms_CollectionName + "TypesList.xml", "types_list");
}

template <class T>
void C_GenericDatabaseObject<T>::loadManufacturersList()
{
    CatalogueLists::loadLanguageList(ms_ManufacturersList, ms_CollectionName + "ManufacturersList.xml",
                                     "manufacturers_list");
}

template <class T>
std::string C_GenericDatabaseObject<T>::getDefaultDirectory()
{
    return CatalogueFiles::appendPath(CatalogueFiles::appendPath(std::string(), C_OrventaPreferences::getUserDataBasePath()),
                                      ms_CollectionName);
}

template <class T>
std::string C_GenericDatabaseObject<T>::getUniqueFileName() const
{
    const std::string folder = getDefaultDirectory();
    const std::string stem = CatalogueFiles::fileStem(getName());
    CatalogueFiles::checkFileName(folder, stem + ms_FileExtension);
    std::string tail = ms_FileExtension;
    for (unsigned long n = 2; CatalogueFiles::holdsFileOf(folder, getName(), tail); ++n)
        tail = "-v" + std::to_string(n) + ms_FileExtension;
    return CatalogueFiles::appendPath(folder, stem + tail);
}

template <class T>
void C_GenericDatabaseObject<T>::readXmlFile(T& fresh, const std::string& fileName)
{
    CatalogueFiles::readFile(
        fileName, false,
        [&fresh](std::istream& in) {
            C_CheckedXmlIArchive ar(in);
            ar >> boost::serialization::make_nvp("object", fresh);
            ar.finish();
        },
        ms_CollectionName);
}

template <class T>
void C_GenericDatabaseObject<T>::readBinaryFile(T& fresh, const std::string& fileName)
{
    CatalogueFiles::readFile(
        fileName, true,
        [&fresh](std::istream& in) {
            boost::archive::portable_binary_iarchive ar(in);
            ar >> fresh;
        },
        ms_CollectionName);
}

template <class T>
void C_GenericDatabaseObject<T>::readNewObject(T& fresh, const std::string& fileName)
{
    if (ms_UseBinaryFormat)
        readBinaryFile(fresh, fileName);
    else
        readXmlFile(fresh, fileName);
}

template <class T>
void C_GenericDatabaseObject<T>::loadFromFile(const std::string& fileName)
{
    T fresh;
    C_ModelLinks<T>::carry(self(), fresh);
    readXmlFile(fresh, fileName);
    self() = fresh;
}

template <class T>
void C_GenericDatabaseObject<T>::saveToFile(const std::string& fileName) const
{
    const T& object = self();
    CatalogueFiles::saveAtomically(fileName, false, getDefaultDirectory(), [&object](std::ostream& out) {
        C_Utf8XmlOArchive ar(out);
        ar << boost::serialization::make_nvp("object", object);
    });
}

template <class T>
void C_GenericDatabaseObject<T>::loadFromBinaryFile(const std::string& fileName)
{
    T fresh;
    C_ModelLinks<T>::carry(self(), fresh);
    readBinaryFile(fresh, fileName);
    self() = fresh;
}

template <class T>
void C_GenericDatabaseObject<T>::saveToBinaryFile(const std::string& fileName) const
{
    const T& object = self();
    CatalogueFiles::saveAtomically(fileName, true, getDefaultDirectory(), [&object](std::ostream& out) {
        boost::archive::portable_binary_oarchive ar(out);
        ar << object;
    });
}

template <class T>
void C_GenericDatabaseObject<T>::loadObjectFile(T& object, const std::string& fileName)
{
    if (ms_UseBinaryFormat)
        object.loadFromBinaryFile(fileName);
    else
        object.loadFromFile(fileName);
}

template <class T>
void C_GenericDatabaseObject<T>::saveObjectFile(const T& object, const std::string& fileName)
{
    if (ms_UseBinaryFormat)
        object.saveToBinaryFile(fileName);
    else
        object.saveToFile(fileName);
}

template <class T>
void C_GenericDatabaseObject<T>::loadFromCSVDatabase(const C_CSVFileParser&, int)
{
    throw C_ZarkelException(std::string("loadFromCSVDatabase method not implemented for class ") + typeid(T).name());
}

template <class T>
void C_GenericDatabaseObject<T>::loadFromCSVFile(const std::string& fileName, int record)
{
    const C_CSVFileParser parser(fileName);
    loadFromCSVDatabase(parser, record);
}

template <class T>
std::string C_GenericDatabaseObject<T>::refusalOnLoad(const T& object, const LoadedValues::C_Findings& read)
{
    const auto told = [&read, &object](std::vector<LoadedValues::C_Finding> found) {
        read.markWritten(found);
        // The object named as the notes of its record name it: shortened
        // when its name is too long for a message.
        const std::string& name = object.getName();
        std::string note = FindingTexts::objectNote(name, found);
        if (!name.empty() && note.compare(0, name.size(), name) == 0)
            note.replace(0, name.size(), ShortenedTexts::elided(name, ShortenedTexts::NAME_MOST));
        return note;
    };
    if (!read.m_Bounded.empty())
        return told(read.m_Bounded);
    std::stringstream bytes(std::ios::in | std::ios::out | std::ios::binary);
    T back;
    LoadedValues::C_Findings findings;
    try
    {
        if (ms_UseBinaryFormat)
        {
            {
                boost::archive::portable_binary_oarchive ar(bytes);
                ar << object;
            }
            boost::archive::portable_binary_iarchive ar(bytes);
            ar >> back;
        }
        else
        {
            {
                C_Utf8XmlOArchive ar(bytes);
                ar << boost::serialization::make_nvp("object", object);
            }
            C_CheckedXmlIArchive ar(bytes);
            ar >> boost::serialization::make_nvp("object", back);
            ar.finish();
        }
    }
    catch (const C_ImplausibleValue& refused)
    {
        return refused.what();
    }
    return told(findings.m_Bounded);
}

template <class T>
std::string C_GenericDatabaseObject<T>::nameTooLong(const std::string& name, const std::string& leaf)
{
    if (leaf.size() <= CatalogueFiles::FILE_NAME_MOST)
        return std::string();
    // What the file name adds to the name: its extension, a "-v2".
    const std::size_t added = leaf.size() - CatalogueFiles::fileStem(name).size();
    const std::size_t most = CatalogueFiles::lettersThatFit(
        name, CatalogueFiles::FILE_NAME_MOST > added ? CatalogueFiles::FILE_NAME_MOST - added : 0);
    return LabelTexts::rangesMessage("LABEL_CSV_NAME_TOO_LONG",
                                     {ShortenedTexts::elided(name, ShortenedTexts::NAME_MOST),
                                      ShownNumbers::shown(static_cast<double>(name.size())),
                                      ShownNumbers::shown(static_cast<double>(most))});
}

template <class T>
C_CSVConversion C_GenericDatabaseObject<T>::convertCSVDatabase(const std::string& fileName, bool columns, int first)
{
    const C_CSVFileParser parser(fileName);
    // A file whose cells another separator divides is told once, not as a
    // record without cells row after row.
    const char other = C_CSVRecord::otherSeparator(parser);
    if (other != '\0')
        throw C_ZarkelException(FileErrors::notRead(
            fileName, LabelTexts::rangesMessage("LABEL_CSV_OTHER_SEPARATOR", {std::string(1, other)})));
    const int count = columns ? parser.getNbCols() : parser.getNbLines();
    C_CSVConversion conversion;
    conversion.m_Columns = columns;
    conversion.m_Folder = getDefaultDirectory();
    conversion.m_Headings = first;
    // A heading that reads whole as an object of the kind, or that holds
    // numbers as an object's record does, is an object that the file lacks
    // a heading for: told with its name, not passed over in silence.
    for (int record = 0; record < first && record < count; ++record)
    {
        if (C_CSVRecord::isBlank(parser, record, columns))
            continue;
        std::unique_ptr<T> object(new T());
        bool whole = false;
        try
        {
            LoadedValues::C_Findings read;
            object->loadFromCSVDatabase(parser, record);
            whole = refusalOnLoad(*object, read).empty();
        }
        catch (const std::bad_alloc&)
        {
            throw;
        }
        catch (const std::exception&)
        {
            // Not an object whole; the name is read first.
        }
        // A name that is a number is a heading's (months numbered 1 to 12).
        const CSVNumericCell::C_Cell name = CSVNumericCell::read(object->getName());
        const bool named = name.m_Kind == CSVNumericCell::C_Cell::NOT_A_NUMBER || name.m_TextAfter;
        if (named && (whole || C_CSVRecord::holdsNumbers(parser, record, columns)))
            conversion.m_Refused.push_back(
                {record + 1, columns, ShortenedTexts::elided(object->getName(), ShortenedTexts::NAME_MOST), false,
                 true});
    }
    for (int record = first; record < count; ++record)
    {
        // Empty lines and lines of separators alone hold no record.
        if (C_CSVRecord::isBlank(parser, record, columns))
            continue;
        // As the spreadsheet numbers it, and as the answer tells it.
        const int shown = record + 1;
        const auto stop = [&conversion, shown](C_CSVConversion::C_StopCause cause, const std::string& why) {
            conversion.m_StopCause = cause;
            conversion.m_Stop = why;
            conversion.m_StopRecord = shown;
        };
        // What the record's reader told of cells it read otherwise than written.
        std::string readAs;
        try
        {
            std::unique_ptr<T> object(new T());
            std::string why;
            try
            {
                // What the record's read finds, and the texts of its cells.
                LoadedValues::C_Findings read;
                object->loadFromCSVDatabase(parser, record);
                why = refusalOnLoad(*object, read);
                readAs = LabelTexts::joined(read.m_Remarks);
            }
            catch (const C_ImplausibleValue& refused)
            {
                // The record's judge refused a cell (a text that is not a
                // number, a name missing from its list, a cell the record
                // lacks, a value outside its range): the record alone is set aside.
                why = refused.what();
            }
            if (!why.empty())
            {
                conversion.m_Refused.push_back({shown, columns, why});
                continue;
            }
            std::string uniqueName;
            try
            {
                uniqueName = object->getUniqueFileName();
                const std::string::size_type slash = uniqueName.find_last_of('/');
                const std::string leaf = slash == std::string::npos ? uniqueName : uniqueName.substr(slash + 1);
                if (leaf == ms_FileExtension)
                {
                    // A record without a name, while no file of the bare extension exists.
                    conversion.m_Refused.push_back({shown, columns, "", true});
                    continue;
                }
                // A name longer than a file name may be costs its record alone.
                const std::string tooLong = nameTooLong(object->getName(), leaf);
                if (!tooLong.empty())
                {
                    conversion.m_Refused.push_back({shown, columns, tooLong});
                    continue;
                }
                saveObjectFile(*object, uniqueName);
            }
            catch (const boost::system::system_error& e)
            {
                // The file system refused the name itself (longer than a file
                // name may be): told in the user's words, not the library's.
                stop(C_CSVConversion::C_StopCause::NOT_SAVED,
                     FileErrors::notSaved(uniqueName.empty() ? getDefaultDirectory() + "/" + object->getName() +
                                                                   ms_FileExtension
                                                             : uniqueName,
                                          FileErrors::systemCause(e.code().value())));
                break;
            }
            catch (const C_ZarkelException& e)
            {
                // The save's own message names the file and the cause in the user's words.
                stop(C_CSVConversion::C_StopCause::NOT_SAVED, e.what());
                break;
            }
        }
        catch (const std::bad_alloc&)
        {
            stop(C_CSVConversion::C_StopCause::OUT_OF_MEMORY, std::string());
            break;
        }
        catch (const std::exception& fault)
        {
            // No fault of the record: the conversion cannot go on.
            stop(C_CSVConversion::C_StopCause::FAULT, fault.what());
            break;
        }
        ++conversion.m_Written;
        conversion.m_WrittenRecords.push_back(shown);
        if (!readAs.empty())
            conversion.m_ReadAs.push_back({shown, columns, readAs});
    }
    return conversion;
}
