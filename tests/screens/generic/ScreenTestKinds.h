#pragma once
// Small catalogue kinds and an editor for the tests of the generic screens,
// and a language folder that holds their label and list files:
//  - C_ScreenGadget: object files in XML ("ScreenGadgets", ".screengadget.xml");
//  - C_ScreenRecord: object files in portable binary form ("ScreenRecords",
//    ".screenrecord.xml": the form, not the name, decides);
//  - C_ScreenGadgetIhm / C_ScreenRecordIhm: editors of one name input and one
//    power input, bound as a real editor binds, with lockEdition and
//    unlockEdition as the selectors call them.

#include "screens/generic/C_GenericObjectIhmBase.h"

#include "foundation/LocalizerStateGuard.h"
#include "support/TestSupport.h"

#include <boost/serialization/base_object.hpp>
#include <boost/serialization/nvp.hpp>
#include <boost/serialization/string.hpp>

#include <map>
#include <string>
#include <vector>

class C_ScreenRecord;
template <>
struct C_ObjectFileForm<C_ScreenRecord>
{
    static constexpr int value = 1;
};

// The common body of the two test kinds.
template <class Kind>
class C_ScreenTestKind : public C_GenericDatabaseObject<Kind>
{
public:
    bool operator==(const C_ScreenTestKind& other) const
    {
        return C_GenericDatabaseObject<Kind>::operator==(other) && m_Power == other.m_Power;
    }
    double m_Power = 0.0;
};

class C_ScreenGadget : public C_ScreenTestKind<C_ScreenGadget>
{
public:
    template <class Archive>
    void serialize(Archive& ar, const unsigned int)
    {
        ar& boost::serialization::make_nvp("C_GenericDatabaseObjectC_ScreenGadget",
                                           boost::serialization::base_object<C_GenericDatabaseObject<C_ScreenGadget>>(*this));
        ar& boost::serialization::make_nvp("m_Power", m_Power);
    }
};

class C_ScreenRecord : public C_ScreenTestKind<C_ScreenRecord>
{
public:
    template <class Archive>
    void serialize(Archive& ar, const unsigned int)
    {
        ar& boost::serialization::make_nvp("C_GenericDatabaseObjectC_ScreenRecord",
                                           boost::serialization::base_object<C_GenericDatabaseObject<C_ScreenRecord>>(*this));
        ar& boost::serialization::make_nvp("m_Power", m_Power);
    }
};

// A test editor: a name input and a power input; a load and a save button
// bound to the base's file operations, as every concrete editor binds them.
template <class T, class W = Widget<Fl_Group>>
class C_ScreenTestIhm : public C_GenericObjectIhmBase<T, W>
{
public:
    C_ScreenTestIhm()
    {
        this->resize(this->x(), this->y(), 400, 200);
        m_NameInput = new Widget<Fl_Input>(90, 10, 200, 25);
        m_PowerInput = new Widget<Fl_Value_Input>(90, 45, 100, 25);
        m_LoadButton = new Widget<Fl_Button>(10, 160, 120, 30);
        m_SaveButton = new Widget<Fl_Button>(140, 160, 120, 30);
        this->setCallBack(m_LoadButton, &C_ScreenTestIhm::loadObjectFromFile);
        this->setCallBack(m_SaveButton, &C_ScreenTestIhm::saveObjectToFile);
        this->end();
        setLabels();
    }

    void setLabels() override
    {
        m_NameInput->setLabel(this->getString("LABEL_TEST_NAME"));
        m_PowerInput->setLabel(this->getString("LABEL_TEST_POWER"));
        m_LoadButton->setLabel(this->getString("LABEL_TEST_LOAD"));
        m_SaveButton->setLabel(this->getString("LABEL_TEST_SAVE"));
    }
    void updateWidgetsFromObject() override
    {
        ++m_WidgetUpdates;
        if (!this->hasObject())
            return;
        m_NameInput->setValue(this->getObject()->getName());
        m_PowerInput->value(this->getObject()->m_Power);
    }
    void updateObjectFromWidgets() override
    {
        this->getObject()->setName(m_NameInput->getValue());
        this->getObject()->m_Power = m_PowerInput->value();
    }
    void lockEdition()
    {
        m_NameInput->readonly(1);
        m_LoadButton->hide();
        m_SaveButton->hide();
        m_EditionLocked = true;
    }
    void unlockEdition()
    {
        m_NameInput->readonly(0);
        m_LoadButton->show();
        m_SaveButton->show();
        m_EditionLocked = false;
    }

    Widget<Fl_Input>* m_NameInput;
    Widget<Fl_Value_Input>* m_PowerInput;
    Widget<Fl_Button>* m_LoadButton;
    Widget<Fl_Button>* m_SaveButton;
    int m_WidgetUpdates = 0;
    bool m_EditionLocked = false;

    Widget<Fl_Choice>* typeChoice() const { return this->m_TypeChoice; }
    Widget<Fl_Choice>* manufacturerChoice() const { return this->m_ManufacturerChoice; }
    const std::vector<Fl_Widget*>& editableWidgets() const { return this->m_EditableWidgets; }
    bool locked() const { return this->m_Locked; }
    const std::vector<std::string>& labelFiles() const { return this->m_StringsFileNames; }
};

using C_ScreenGadgetIhm = C_ScreenTestIhm<C_ScreenGadget>;
using C_ScreenRecordIhm = C_ScreenTestIhm<C_ScreenRecord>;

namespace ScreenTest
{
typedef std::map<std::string, unsigned int> NameIdList;

// A language folder made of the shipped one plus the test kinds' label and
// list files, in use (English) for the lifetime of the object; the user
// database of the preferences points into a fresh folder. The kinds' lists
// are emptied on entry and on exit so that each test loads its own.
class Environment
{
public:
    Environment(const NameIdList& types = {}, const NameIdList& manufacturers = {});
    ~Environment();
    Environment(const Environment&) = delete;
    Environment& operator=(const Environment&) = delete;

    // The user database root and a kind's folder below it.
    const std::string& databaseRoot() const { return m_DatabaseRoot; }
    std::string folderOf(const std::string& collectionName) const { return m_DatabaseRoot + "/" + collectionName; }
    const std::string& languageFolder() const { return m_Languages.path(); }

    // Writes a label file into every language of the folder.
    void writeLabels(const std::string& fileName, const std::map<std::string, std::string>& labels) const;

private:
    LocalizerStateGuard m_Localizer;
    TestSupport::TemporaryDirectory m_Languages;
    TestSupport::TemporaryDirectory m_Database;
    std::string m_DatabaseRoot;
    std::string m_PreviousDatabaseRoot;
};

// An id that make is not given.
constexpr unsigned int ID_NOT_GIVEN = 0xFFFFFFFFu;

// The id of a list's first entry (by name), 0 for an empty list.
inline unsigned int firstId(const std::map<std::string, unsigned int>& list)
{
    return list.empty() ? 0 : list.begin()->second;
}

// A gadget or record with a name, a power and ids. An id not given is that of
// the first entry of the kind's list: a catalogue object's ids are entries of
// its lists (a load refuses others).
template <class T>
T make(const std::string& name, double power = 0.0, unsigned int typeId = ID_NOT_GIVEN,
       unsigned int manufacturerId = ID_NOT_GIVEN)
{
    T object;
    object.setName(name);
    object.m_Power = power;
    object.setTypeId(typeId != ID_NOT_GIVEN ? typeId : firstId(C_GenericDatabaseObject<T>::ms_TypesList));
    object.setManufacturerId(manufacturerId != ID_NOT_GIVEN ? manufacturerId
                                                             : firstId(C_GenericDatabaseObject<T>::ms_ManufacturersList));
    return object;
}
} // namespace ScreenTest
