#pragma once
// Small catalogue kinds used by the catalogue tests:
//  - C_TestGadget: object files in XML, a CSV record reader, lists shipped by
//    the test environment ("Gadgets");
//  - C_TestLog: object files in portable binary form, no list files ("Logs").

#include "catalogue/C_GenericDatabaseObject.h"
#include "foundation/LocalizerStateGuard.h"
#include "support/TestSupport.h"

#include <stdexcept>
#include <map>
#include <string>
#include <vector>

class C_TestLog;
template <>
struct C_ObjectFileForm<C_TestLog>
{
    static constexpr int value = 1;
};

class C_TestGadget : public C_GenericDatabaseObject<C_TestGadget>
{
public:
    C_TestGadget() = default;
    C_TestGadget(const C_TestGadget&) = default;
    C_TestGadget& operator=(const C_TestGadget&) = default;
    ~C_TestGadget() override = default;

    bool operator==(const C_TestGadget& other) const
    {
        return C_GenericDatabaseObject<C_TestGadget>::operator==(other) && m_Comment == other.m_Comment &&
               m_Power == other.m_Power && m_Curve == other.m_Curve;
    }

    // Record along a line: name, type name, manufacturer name, power.
    void loadFromCSVDatabase(const C_CSVFileParser& parser, int record) override;

    double getPower() const { return m_Power; }

    std::string m_Comment;
    double m_Power = 0.0;
    std::vector<double> m_Curve;

    template <class Archive>
    void serialize(Archive& ar, const unsigned int)
    {
        ar& boost::serialization::make_nvp(
            "C_GenericDatabaseObjectC_TestGadget", boost::serialization::base_object<C_GenericDatabaseObject<C_TestGadget>>(*this));
        // A comment "<fail>" makes a save fail half-way (tests of failed saves).
        if (Archive::is_saving::value && m_Comment == "<fail>")
            throw std::runtime_error("refused half-way");
        ar& boost::serialization::make_nvp("m_Comment", m_Comment);
        ar& boost::serialization::make_nvp("m_Power", m_Power);
        ar& boost::serialization::make_nvp("m_Curve", m_Curve);
    }
};
BOOST_CLASS_VERSION(C_TestGadget, 1)

class C_TestLog : public C_GenericDatabaseObject<C_TestLog>
{
public:
    bool operator==(const C_TestLog& other) const
    {
        return C_GenericDatabaseObject<C_TestLog>::operator==(other) && m_Values == other.m_Values;
    }

    std::vector<unsigned int> m_Values;

    template <class Archive>
    void serialize(Archive& ar, const unsigned int)
    {
        ar& boost::serialization::make_nvp(
            "C_GenericDatabaseObjectC_TestLog", boost::serialization::base_object<C_GenericDatabaseObject<C_TestLog>>(*this));
        ar& boost::serialization::make_nvp("m_Values", m_Values);
    }
};
BOOST_CLASS_VERSION(C_TestLog, 2)

// A kind of class version 0 with nothing of its own ("Tags").
class C_TestTag : public C_GenericDatabaseObject<C_TestTag>
{
public:
    bool operator==(const C_TestTag& other) const { return C_GenericDatabaseObject<C_TestTag>::operator==(other); }

    template <class Archive>
    void serialize(Archive& ar, const unsigned int)
    {
        ar& boost::serialization::make_nvp(
            "C_GenericDatabaseObjectC_TestTag", boost::serialization::base_object<C_GenericDatabaseObject<C_TestTag>>(*this));
    }
};

namespace CatalogueTest
{
// The language folder made by the test environment (English, then Francais).
std::string languageRoot();
// The Documents folder made by the test environment.
std::string documentsFolder();
// Writes a list file (a std::map<std::string, unsigned int> under element).
void writeList(const std::string& path, const char* element, const std::map<std::string, unsigned int>& list);

// A copy of the test environment's language folder, the folder the labels
// and lists are read from (in the current language) while the object lives:
// a test that rewrites a list rewrites its copy, and the lists the other
// tests read stay as the environment made them, however the test ends (a
// failed assertion returns at once). The localizer's state is put back and
// the copy removed when the object goes.
class LanguageCopy
{
public:
    LanguageCopy();
    LanguageCopy(const LanguageCopy&) = delete;
    LanguageCopy& operator=(const LanguageCopy&) = delete;

    // The copy's language folder (English, Francais, language_list.xml).
    const std::string& root() const { return m_Root; }

private:
    // Declared first: the localizer's state goes back after the copy is removed.
    LocalizerStateGuard m_Localizer;
    TestSupport::TemporaryDirectory m_Folder;
    std::string m_Root;
};
} // namespace CatalogueTest
