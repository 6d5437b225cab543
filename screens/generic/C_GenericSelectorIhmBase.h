#pragma once
// Base of every catalogue selector screen. It lists every object of the kind
// T found in the kind's folder of the user database (object files and
// bundles), filters the list by type and manufacturer, creates new objects,
// and embeds the kind's editor TIhm, which shows an editable copy of the
// chosen object behind an edit lock. Every edit the editor reports (its own
// callback, after a change or a save) is written back into the listed object.
//
// Concrete selectors run this constructor, may move the widgets and show the
// filter widgets, append filters of their own and end with setLabels. The
// screen that embeds a selector binds the selector group's callback: it runs
// after a new selection, after a new object was created and after an edit was
// written back, so that the screen takes the chosen object as it now is;
// lastChange() tells it which of the three it was.
//
// The kind's folder is created when it is missing. A file or bundle of the
// folder that cannot be read is skipped; the other objects are listed, and the
// skipped files are named to the user once the selector is built whole, with
// the values found outside their range (taken at their limit, or the bundle's
// object set aside). The
// buttons and the browser are user commands: an error is shown to the user
// and leaves the program running.

#include "screens/generic/CatalogueChoices.h"
#include "screens/generic/C_UserDialogs.h"
#include "screens/generic/ProgramWidgets.h"

#include "catalogue/C_CatalogueFolderReader.h"
#include "catalogue/C_GenericDatabaseObject.h"
#include "catalogue/LoadNotes.h"
#include "catalogue/C_ObjectFilter.h"
#include "catalogue/C_ObjectManufacturerFilter.h"
#include "catalogue/C_ObjectTypeFilter.h"
#include "catalogue/C_OrventaPreferences.h"
#include "foundation/I_StringsLocalizer.h"

#include <FL/Fl.H>
#include <FL/Fl_PNG_Image.H>

#include <boost/filesystem/operations.hpp>

#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <vector>

template <class TIhm, class T>
class C_GenericSelectorIhmBase : public I_StringsLocalizer,
                                 public Widget<Fl_Group>,
                                 public I_CallBackHandler<Fl_Widget*, void, void, false>
{
public:
    C_GenericSelectorIhmBase();
    virtual ~C_GenericSelectorIhmBase();

    void setLabels() override;
    // The texts, then the catalogue's lists in the new language: the type and
    // manufacturer filter choices are renamed and keep the ids they show.
    void reloadStrings() override;
    // Hook run before selectObject shows every object: concrete selectors
    // untick the filters they offer.
    virtual void resetFilters() {}
    // Appends the objects of the folder's bundles that are not listed yet.
    virtual void loadBundles(const std::string& folder);
    virtual void updateLockButtonLabel();
    virtual void fillTypeChoice();
    virtual void fillManufacturerChoice();
    virtual void clearFilters();
    // Rebuilds the type and manufacturer filters from the check buttons and
    // the choices; the browser is not refilled.
    virtual void updateFilters();

    // Replaces the list by the folder's catalogue, sorted by name. The files
    // it cannot read are skipped and kept for the constructor's message.
    void reloadObjects(const std::string& folder);
    // Lists the objects that pass every filter.
    void fillBrowser();
    // Shows every object and selects the listed object equal to object,
    // which becomes the current object; nothing when none is equal.
    void selectObject(const T& object);
    // Makes a listed object equal to object current, listing a copy first
    // when there is none.
    void selectOrAddObject(const T& object);

    // What the selector's own callback reports: an object chosen (a line of
    // the list picked, or an object selected by the screen), an object
    // created by the new-object button, or an edit of the chosen object
    // written back (the object being described).
    enum class Change
    {
        CHOSEN,
        CREATED,
        EDITED
    };
    Change lastChange() const { return m_LastChange; }

    // Callbacks of the browser, the two buttons and the editor.
    void onBrowserSelection();
    void onNewObject();
    void toggleEditionLock();
    void onObjectEdited();

    // Reached by the screens that own the selector.
    Widget<Fl_Hold_Browser>* m_ObjectsBrowser;
    TIhm* m_ObjectIhm;

protected:
    std::vector<T*> m_Objects;
    T* m_EditedObject;
    T* m_CurrentObject;
    std::vector<C_ObjectFilter<T>*> m_Filters;
    bool m_Locked;
    Widget<Fl_Group>* m_FiltersGroup;
    Widget<Fl_Choice>* m_TypeChoice;
    Widget<Fl_Check_Button>* m_TypeFilterButton;
    Widget<Fl_Choice>* m_ManufacturerChoice;
    Widget<Fl_Check_Button>* m_ManufacturerFilterButton;
    Widget<Fl_Button>* m_NewObjectButton;
    Widget<Fl_Button>* m_LockButton;
    Fl_PNG_Image* m_NewObjectImage;
    Fl_PNG_Image* m_LockedImage;
    Fl_PNG_Image* m_UnlockedImage;

private:
    // Runs the selector's own FLTK callback as Fl_Widget::do_callback does,
    // for a change of that kind.
    void notifyOwner(Change change)
    {
        m_LastChange = change;
        do_callback();
    }
    // The filter widgets' callback: updateFilters as a user command.
    void onFilterChange();
    T* findListed(const T& object) const;
    void sortObjects() { C_CatalogueFolderReader<T>::sortByName(m_Objects); }
    void deleteObjects();
    static void fillChoice(Widget<Fl_Choice>* choice, const typename C_GenericDatabaseObject<T>::NameIdList& list);
    static unsigned int chosenId(const Fl_Choice* choice);

    // Names to the user the files that reloadObjects could not read.
    void reportUnreadableFiles();

    // Files of the folder that could not be read while loading.
    std::vector<std::string> m_UnreadableFiles;
    // The notes of the files read whose values lie outside their range
    // (LoadNotes::take), told with them.
    std::string m_LoadNotes;
    Change m_LastChange = Change::CHOSEN;
};

template <class TIhm, class T>
C_GenericSelectorIhmBase<TIhm, T>::C_GenericSelectorIhmBase()
    : I_StringsLocalizer("GenericSelectorIhm.xml"), Widget<Fl_Group>(0, 0, 775, 585), m_ObjectsBrowser(nullptr),
      m_ObjectIhm(nullptr), m_EditedObject(new T()), m_CurrentObject(nullptr), m_Locked(true),
      m_FiltersGroup(nullptr), m_TypeChoice(nullptr), m_TypeFilterButton(nullptr), m_ManufacturerChoice(nullptr),
      m_ManufacturerFilterButton(nullptr), m_NewObjectButton(nullptr), m_LockButton(nullptr),
      m_NewObjectImage(nullptr), m_LockedImage(nullptr), m_UnlockedImage(nullptr)
{
    m_CurrentObject = m_EditedObject;
    C_GenericDatabaseObject<T>::loadTypesList();
    C_GenericDatabaseObject<T>::loadManufacturersList();
    const std::string& collection = C_GenericDatabaseObject<T>::ms_CollectionName;
    addStringsFileName(collection + "SelectorIhm.xml");
    resizable(nullptr);
    begin();

    reloadObjects(C_OrventaPreferences::getUserDataBasePath() + "/" + collection);

    m_ObjectsBrowser = new Widget<Fl_Hold_Browser>(10, 25, 340, 190);
    m_ObjectsBrowser->align(FL_ALIGN_TOP | FL_ALIGN_LEFT);

    m_ObjectIhm = new TIhm();
    m_ObjectIhm->position(365, 10);
    m_ObjectIhm->setObject(m_EditedObject);
    m_ObjectIhm->hide();
    m_ObjectIhm->lockEdition();

    m_NewObjectImage = new Fl_PNG_Image(("../Data/Images/" + collection + "_new.png").c_str());
    m_LockedImage = new Fl_PNG_Image("../Data/Images/lock.png");
    m_UnlockedImage = new Fl_PNG_Image("../Data/Images/lock_open.png");

    m_NewObjectButton = new Widget<Fl_Button>(10, 225, 150, 35);
    m_NewObjectButton->box(FL_PLASTIC_UP_BOX);
    m_NewObjectButton->image(m_NewObjectImage);
    m_NewObjectButton->align(FL_ALIGN_IMAGE_NEXT_TO_TEXT); // a 35-pixel button: picture beside the text
    add(m_NewObjectButton);

    m_LockButton = new Widget<Fl_Button>(170, 225, 150, 35);
    m_LockButton->box(FL_PLASTIC_UP_BOX);
    m_LockButton->image(m_LockedImage);
    m_LockButton->align(FL_ALIGN_IMAGE_NEXT_TO_TEXT);
    m_LockButton->setLabel(getString("LABEL_UNLOCKEDITION"));
    add(m_LockButton);

    // A frame around the filter widgets, not their parent: every widget is a
    // direct child of the selector.
    m_FiltersGroup = new Widget<Fl_Group>(690, 55, 220, 60);
    m_FiltersGroup->end();
    m_FiltersGroup->align(FL_ALIGN_TOP | FL_ALIGN_LEFT);
    m_FiltersGroup->box(FL_ENGRAVED_FRAME);
    m_FiltersGroup->hide();
    add(m_FiltersGroup);

    m_TypeChoice = new Widget<Fl_Choice>(700, 85, 200, 25);
    add(m_TypeChoice);
    fillTypeChoice();
    m_TypeChoice->deactivate();
    m_TypeChoice->hide();

    m_TypeFilterButton = new Widget<Fl_Check_Button>(550, 85, 125, 25);
    add(m_TypeFilterButton);
    m_TypeFilterButton->value(0);
    m_TypeFilterButton->hide();

    m_ManufacturerChoice = new Widget<Fl_Choice>(700, 115, 200, 25);
    add(m_ManufacturerChoice);
    fillManufacturerChoice();
    m_ManufacturerChoice->deactivate();
    m_ManufacturerChoice->hide();

    m_ManufacturerFilterButton = new Widget<Fl_Check_Button>(550, 115, 125, 25);
    add(m_ManufacturerFilterButton);
    m_ManufacturerFilterButton->value(0);
    m_ManufacturerFilterButton->hide();

    end();

    setCallBack(m_TypeChoice, &C_GenericSelectorIhmBase::onFilterChange);
    setCallBack(m_TypeFilterButton, &C_GenericSelectorIhmBase::onFilterChange);
    setCallBack(m_ManufacturerChoice, &C_GenericSelectorIhmBase::onFilterChange);
    setCallBack(m_ManufacturerFilterButton, &C_GenericSelectorIhmBase::onFilterChange);
    setCallBack(m_ObjectsBrowser, &C_GenericSelectorIhmBase::onBrowserSelection);
    setCallBack(m_NewObjectButton, &C_GenericSelectorIhmBase::onNewObject);
    setCallBack(m_LockButton, &C_GenericSelectorIhmBase::toggleEditionLock);
    setCallBack(m_ObjectIhm, &C_GenericSelectorIhmBase::onObjectEdited);

    fillBrowser();
    // Only once the selector is whole: the message window runs FLTK's loop.
    reportUnreadableFiles();
}

template <class TIhm, class T>
C_GenericSelectorIhmBase<TIhm, T>::~C_GenericSelectorIhmBase()
{
    deleteObjects();
    for (C_ObjectFilter<T>* filter : m_Filters)
        delete filter;
    delete m_EditedObject;
    delete m_NewObjectImage;
    delete m_LockedImage;
    delete m_UnlockedImage;
}

template <class TIhm, class T>
void C_GenericSelectorIhmBase<TIhm, T>::deleteObjects()
{
    for (T* object : m_Objects)
    {
        try
        {
            delete object;
        }
        catch (...)
        {
            // One object that fails to go away does not keep the others.
        }
    }
    m_Objects.clear();
}

template <class TIhm, class T>
void C_GenericSelectorIhmBase<TIhm, T>::reloadObjects(const std::string& folder)
{
    // The notes of the files this reload reads; those of a command that runs
    // it wait for that command.
    const std::size_t notesBefore = LoadNotes::mark();
    deleteObjects();
    m_UnreadableFiles.clear();
    boost::system::error_code error;
    boost::filesystem::create_directories(folder, error);
    if (error)
        m_UnreadableFiles.push_back(C_CatalogueFolderReader<T>::failureLine(folder, error));

    C_CatalogueFolderReader<T>::readObjectFiles(folder, m_Objects, m_UnreadableFiles);
    loadBundles(folder);
    sortObjects();
    // The values the files read hold outside their range, told with the files
    // that could not be read.
    m_LoadNotes = LoadNotes::takeSince(notesBefore);
}

template <class TIhm, class T>
void C_GenericSelectorIhmBase<TIhm, T>::reportUnreadableFiles()
{
    std::string message;
    if (!m_UnreadableFiles.empty())
    {
        message = getString("LABEL_UNREADABLE_CATALOGUE_FILES");
        for (const std::string& failure : m_UnreadableFiles)
            message += "\n" + failure;
    }
    if (!m_LoadNotes.empty())
        message += (message.empty() ? "" : "\n\n") + m_LoadNotes;
    m_LoadNotes.clear();
    if (!message.empty())
        UserDialogs::alert(message);
}

template <class TIhm, class T>
void C_GenericSelectorIhmBase<TIhm, T>::loadBundles(const std::string& folder)
{
    C_CatalogueFolderReader<T>::readBundles(folder, m_Objects, m_UnreadableFiles);
}

template <class TIhm, class T>
void C_GenericSelectorIhmBase<TIhm, T>::fillChoice(Widget<Fl_Choice>* choice,
                                                   const typename C_GenericDatabaseObject<T>::NameIdList& list)
{
    if (choice != nullptr)
        CatalogueChoices::fill(*choice, list);
}

template <class TIhm, class T>
void C_GenericSelectorIhmBase<TIhm, T>::reloadStrings()
{
    I_StringsLocalizer::reloadStrings();
    CatalogueLists::followLanguage();
    fillTypeChoice();
    fillManufacturerChoice();
}

template <class TIhm, class T>
void C_GenericSelectorIhmBase<TIhm, T>::fillTypeChoice()
{
    fillChoice(m_TypeChoice, C_GenericDatabaseObject<T>::ms_TypesList);
}

template <class TIhm, class T>
void C_GenericSelectorIhmBase<TIhm, T>::fillManufacturerChoice()
{
    fillChoice(m_ManufacturerChoice, C_GenericDatabaseObject<T>::ms_ManufacturersList);
}

template <class TIhm, class T>
void C_GenericSelectorIhmBase<TIhm, T>::clearFilters()
{
    for (C_ObjectFilter<T>* filter : m_Filters)
        delete filter;
    m_Filters.clear();
}

template <class TIhm, class T>
unsigned int C_GenericSelectorIhmBase<TIhm, T>::chosenId(const Fl_Choice* choice)
{
    return static_cast<unsigned int>(reinterpret_cast<std::uintptr_t>(choice->mvalue()->user_data()));
}

template <class TIhm, class T>
void C_GenericSelectorIhmBase<TIhm, T>::updateFilters()
{
    clearFilters();
    // A ticked filter whose list is empty has no item to filter by: it filters nothing.
    if (m_TypeFilterButton->value())
    {
        m_TypeChoice->activate();
        if (m_TypeChoice->mvalue() != nullptr)
            m_Filters.push_back(new C_ObjectTypeFilter<T>(chosenId(m_TypeChoice)));
    }
    else
    {
        m_TypeChoice->deactivate();
    }
    if (m_ManufacturerFilterButton->value())
    {
        m_ManufacturerChoice->activate();
        if (m_ManufacturerChoice->mvalue() != nullptr)
            m_Filters.push_back(new C_ObjectManufacturerFilter<T>(chosenId(m_ManufacturerChoice)));
    }
    else
    {
        m_ManufacturerChoice->deactivate();
    }
}

template <class TIhm, class T>
void C_GenericSelectorIhmBase<TIhm, T>::onFilterChange()
{
    UserDialogs::runCommand([this] { updateFilters(); });
}

template <class TIhm, class T>
void C_GenericSelectorIhmBase<TIhm, T>::fillBrowser()
{
    m_ObjectsBrowser->clear();
    int currentLine = 0;
    int line = 0;
    for (T* object : m_Objects)
    {
        bool shown = true;
        for (const C_ObjectFilter<T>* filter : m_Filters)
        {
            if (!(*filter)(object))
            {
                shown = false;
                break;
            }
        }
        if (!shown)
            continue;
        m_ObjectsBrowser->addItem(object->getName(), object);
        ++line;
        if (m_ObjectIhm->hasObject() && object == m_CurrentObject)
            currentLine = line;
    }
    if (currentLine != 0)
    {
        m_ObjectIhm->show();
        m_ObjectsBrowser->select(currentLine, 1);
    }
    else
    {
        m_ObjectIhm->hide();
        m_ObjectsBrowser->deselect();
    }
}

template <class TIhm, class T>
T* C_GenericSelectorIhmBase<TIhm, T>::findListed(const T& object) const
{
    for (T* listed : m_Objects)
        if (*listed == object)
            return listed;
    return nullptr;
}

template <class TIhm, class T>
void C_GenericSelectorIhmBase<TIhm, T>::selectObject(const T& object)
{
    resetFilters();
    clearFilters();
    fillBrowser();
    T* found = findListed(object);
    if (found == nullptr)
        return;
    // The object shown becomes the current one, so that edits are written
    // back into the line the user sees (never into another listed object).
    const T shown(object); // object may be the edited copy or a listed object
    m_LastChange = Change::CHOSEN;
    m_CurrentObject = found;
    *m_EditedObject = shown;
    *m_CurrentObject = shown;
    m_ObjectIhm->show();
    m_ObjectIhm->updateWidgetsFromObject();
    for (std::size_t i = 0; i < m_Objects.size(); ++i)
        if (m_Objects[i] == found)
            m_ObjectsBrowser->select(static_cast<int>(i) + 1, 1);
}

template <class TIhm, class T>
void C_GenericSelectorIhmBase<TIhm, T>::selectOrAddObject(const T& object)
{
    T* found = findListed(object);
    if (found != nullptr)
    {
        m_CurrentObject = found;
        sortObjects();
        selectObject(*found);
        return;
    }
    T* copy = new T(object);
    m_CurrentObject = copy;
    *m_EditedObject = *copy;
    m_Objects.push_back(copy);
    sortObjects();
    fillBrowser();
    selectObject(*copy);
}

template <class TIhm, class T>
void C_GenericSelectorIhmBase<TIhm, T>::onBrowserSelection()
{
    UserDialogs::runCommand([this] {
        const int line = m_ObjectsBrowser->value();
        if (line == 0)
        {
            m_ObjectIhm->hide();
        }
        else
        {
            m_CurrentObject = static_cast<T*>(m_ObjectsBrowser->data(line));
            *m_EditedObject = *m_CurrentObject;
            m_ObjectIhm->show();
            m_ObjectIhm->updateWidgetsFromObject();
            Fl::redraw();
        }
        notifyOwner(Change::CHOSEN);
    });
}

template <class TIhm, class T>
void C_GenericSelectorIhmBase<TIhm, T>::onNewObject()
{
    UserDialogs::runCommand([this] {
        resetFilters();
        clearFilters();
        fillBrowser();
        if (m_Locked)
            toggleEditionLock();

        std::unique_ptr<T> fresh(new T());
        fresh->setName(getString("LABEL_NEW_OBJECT_DEFAULT_NAME"));
        if (T* found = findListed(*fresh))
        {
            m_CurrentObject = found;
            selectObject(*found);
        }
        else
        {
            T* added = fresh.release();
            m_Objects.push_back(added);
            selectOrAddObject(*added);
        }
        notifyOwner(Change::CREATED);
    });
}

template <class TIhm, class T>
void C_GenericSelectorIhmBase<TIhm, T>::toggleEditionLock()
{
    UserDialogs::runCommand([this] {
        if (m_Locked)
        {
            m_Locked = false;
            m_LockButton->setLabel(getString("LABEL_LOCKEDITION"));
            m_LockButton->image(m_UnlockedImage);
            m_ObjectIhm->unlockEdition();
        }
        else
        {
            m_Locked = true;
            m_LockButton->setLabel(getString("LABEL_UNLOCKEDITION"));
            m_LockButton->image(m_LockedImage);
    m_LockButton->align(FL_ALIGN_IMAGE_NEXT_TO_TEXT);
            m_ObjectIhm->lockEdition();
        }
        m_LockButton->redraw();
    });
}

template <class TIhm, class T>
void C_GenericSelectorIhmBase<TIhm, T>::onObjectEdited()
{
    UserDialogs::runCommand([this] {
        fillBrowser();
        if (m_CurrentObject != nullptr)
        {
            *m_CurrentObject = *m_EditedObject;
            selectObject(*m_CurrentObject);
            notifyOwner(Change::EDITED);
        }
    });
}

template <class TIhm, class T>
void C_GenericSelectorIhmBase<TIhm, T>::setLabels()
{
    m_ObjectsBrowser->setLabel(getString("LABEL_AVAILABLEOBJECTS"));
    m_NewObjectButton->setLabel(getString("LABEL_NEWOBJECT"));
    if (m_FiltersGroup != nullptr)
        m_FiltersGroup->setLabel(getString("LABEL_FILTER_BY"));
    if (m_TypeFilterButton != nullptr)
        m_TypeFilterButton->setLabel(getString("LABEL_USE_TYPE_FILTER"));
    if (m_ManufacturerFilterButton != nullptr)
        m_ManufacturerFilterButton->setLabel(getString("LABEL_USE_MANUFACTURER_FILTER"));
    updateLockButtonLabel();
}

template <class TIhm, class T>
void C_GenericSelectorIhmBase<TIhm, T>::updateLockButtonLabel()
{
    m_LockButton->setLabel(getString(m_Locked ? "LABEL_UNLOCKEDITION" : "LABEL_LOCKEDITION"));
}
