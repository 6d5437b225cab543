#pragma once
// Base of every object editor screen. T is the catalogue kind edited (derived
// from C_GenericDatabaseObject<T>), W the FLTK wrapper the editor is:
// Widget<Fl_Group> for an editor placed inside another screen,
// Widget<Fl_Window> for an editor shown as a window of its own.
//
// The editor shows an object it does not own (the hosting screen keeps it
// alive), keeps an edit lock over the inputs registered with
// addEditableWidget, offers two hidden choices filled with the kind's types
// and manufacturers (an id travels in the item's user data), and saves and
// loads the object through the file dialogs of C_UserDialogs, framed by four
// hooks. A concrete editor supplies updateWidgetsFromObject,
// updateObjectFromWidgets and setLabels, builds its widgets after this
// constructor and closes the group.
//
// Save and load are user commands: an error is shown to the user and leaves
// the program running. A save replaces the chosen file only once the new one
// is completely written; a load replaces the edited object only when the whole
// file was read.

#include "screens/generic/CatalogueChoices.h"
#include "screens/generic/C_UserDialogs.h"
#include "screens/generic/DefaultObjectFileName.h"
#include "screens/generic/ProgramWidgets.h"
#include "screens/generic/TextBoxes.h"

#include "catalogue/C_GenericDatabaseObject.h"
#include "catalogue/CatalogueFiles.h"
#include "foundation/I_StringsLocalizer.h"

#include <cstdint>
#include <ctime>
#include <string>
#include <type_traits>
#include <vector>

template <class T, class W>
class C_GenericObjectIhmBase : public I_StringsLocalizer,
                               public W,
                               public I_CallBackHandler<Fl_Widget*, void, void, false>
{
public:
    C_GenericObjectIhmBase();
    virtual ~C_GenericObjectIhmBase();

    // Stores the object (not owned) and shows it.
    virtual void setObject(T* object);
    virtual T* getObject() const { return m_Object; }
    virtual bool hasObject() const { return m_Object != nullptr; }
    // Locks (true) or unlocks (false) every registered input: a multi-line
    // text stays readable whole (TextBoxes::lockControl), the others are
    // deactivated.
    virtual void setLocked(bool locked);
    // Registers an input for setLocked; its state changes at the next setLocked.
    virtual void addEditableWidget(Fl_Widget* widget) { m_EditableWidgets.push_back(widget); }

    virtual void updateWidgetsFromObject() = 0;
    virtual void updateObjectFromWidgets() = 0;

    // The texts, then the catalogue's lists in the new language: the type and
    // manufacturer choices are renamed and keep the ids they show.
    void reloadStrings() override;

    // Asks for a file and writes the object to it in the kind's fixed form.
    virtual void saveObjectToFile();
    // The same, telling whether the object was written: false when the user
    // cancelled (the chooser, or the overwrite question) or the save failed
    // (the failure is shown).
    bool saveObjectToChosenFile();
    // Asks for a file and reads the object from it in the kind's fixed form.
    virtual void loadObjectFromFile();
    // Reads the chosen file into the object and shows it: onBeforeLoad, the
    // load, onAfterLoad. Screens whose object must be built further before it
    // may take the edited object's place read the file themselves.
    virtual void readObjectFile(const std::string& path);

    virtual void onBeforeLoad() {}
    virtual void onAfterLoad() { updateWidgetsFromObject(); }
    virtual void onBeforeSave() { updateObjectFromWidgets(); }
    // Tells the hosting screen that the object was saved: the editor's own
    // FLTK callback runs, as Fl_Widget::do_callback runs it.
    virtual void onAfterSave() { W::do_callback(); }

    // The file name the save dialog proposes (DefaultObjectFileName), from
    // the edited object's name; without an object, from the collection name.
    std::string makeDefaultFileName() const;

protected:
    // Puts loaded, read and built in full beforehand, in the edited object's
    // place and runs show. Should show fail, the edited object comes back and
    // is shown again as it was, and the first failure goes on to the caller.
    template <class Show>
    void takeLoadedObject(const T& loaded, Show show)
    {
        const T previous(*m_Object);
        *m_Object = loaded;
        try
        {
            show();
        }
        catch (...)
        {
            *m_Object = previous;
            try
            {
                show();
            }
            catch (const std::exception&)
            {
                // The edited object is back; the first failure is the one told.
            }
            throw;
        }
    }

    T* m_Object;
    bool m_Locked;
    std::vector<Fl_Widget*> m_EditableWidgets;
    Widget<Fl_Choice>* m_TypeChoice;
    Widget<Fl_Choice>* m_ManufacturerChoice;

private:
    // The kind's file filter of both dialogs: "<description>\t*<extension>".
    std::string fileFilter() const;

    // The path a save writes for the path the user chose: the kind's object
    // extension is appended unless the path, longer than the extension,
    // already ends with it (letter case counts).
    static std::string completeWithExtension(const std::string& path);
    static Widget<Fl_Choice>* makeListChoice(int y, const typename C_GenericDatabaseObject<T>::NameIdList& list);
    bool saveToChosenFile();
    void loadFromChosenFile();
};

template <class T, class W>
C_GenericObjectIhmBase<T, W>::C_GenericObjectIhmBase()
    : I_StringsLocalizer("GenericIhm.xml"), W(0, 0, 640, 480), m_Object(nullptr), m_Locked(true),
      m_TypeChoice(nullptr), m_ManufacturerChoice(nullptr)
{
    C_GenericDatabaseObject<T>::loadTypesList();
    C_GenericDatabaseObject<T>::loadManufacturersList();
    addStringsFileName("StandartLabels.xml");
    if constexpr (std::is_base_of<Fl_Window, W>::value)
    {
        // A window made while a group was open must still show as a top-level
        // window; it also leaves that group, which would otherwise delete it.
        if (Fl_Group* parent = W::parent())
            parent->remove(static_cast<Fl_Widget*>(this));
        W::parent(nullptr);
    }
    addStringsFileName(C_GenericDatabaseObject<T>::ms_CollectionName + "Ihm.xml");
    W::resizable(nullptr);
    m_TypeChoice = makeListChoice(10, C_GenericDatabaseObject<T>::ms_TypesList);
    m_ManufacturerChoice = makeListChoice(40, C_GenericDatabaseObject<T>::ms_ManufacturersList);
}

template <class T, class W>
C_GenericObjectIhmBase<T, W>::~C_GenericObjectIhmBase() = default;

template <class T, class W>
Widget<Fl_Choice>* C_GenericObjectIhmBase<T, W>::makeListChoice(
    int y, const typename C_GenericDatabaseObject<T>::NameIdList& list)
{
    auto* choice = new Widget<Fl_Choice>(10, y, 200, 25);
    choice->hide();
    choice->when(FL_WHEN_RELEASE);
    CatalogueChoices::fill(*choice, list);
    return choice;
}

template <class T, class W>
void C_GenericObjectIhmBase<T, W>::reloadStrings()
{
    I_StringsLocalizer::reloadStrings();
    CatalogueLists::followLanguage();
    // Null while the constructor registers its label files.
    if (m_TypeChoice != nullptr)
        CatalogueChoices::fill(*m_TypeChoice, C_GenericDatabaseObject<T>::ms_TypesList);
    if (m_ManufacturerChoice != nullptr)
        CatalogueChoices::fill(*m_ManufacturerChoice, C_GenericDatabaseObject<T>::ms_ManufacturersList);
}

template <class T, class W>
void C_GenericObjectIhmBase<T, W>::setObject(T* object)
{
    m_Object = object;
    updateWidgetsFromObject();
}

template <class T, class W>
void C_GenericObjectIhmBase<T, W>::setLocked(bool locked)
{
    m_Locked = locked;
    for (Fl_Widget* widget : m_EditableWidgets)
        TextBoxes::lockControl(*widget, locked);
}

template <class T, class W>
std::string C_GenericObjectIhmBase<T, W>::makeDefaultFileName() const
{
    const std::string name = hasObject() ? m_Object->getName() : std::string();
    return DefaultObjectFileName::make(name, C_GenericDatabaseObject<T>::ms_CollectionName, std::time(nullptr));
}

template <class T, class W>
std::string C_GenericObjectIhmBase<T, W>::fileFilter() const
{
    return getString("LABEL_OBJECT_FILES_NAMES") + "\t*" + C_GenericDatabaseObject<T>::ms_FileExtension;
}

template <class T, class W>
std::string C_GenericObjectIhmBase<T, W>::completeWithExtension(const std::string& path)
{
    const std::string& extension = C_GenericDatabaseObject<T>::ms_FileExtension;
    if (path.size() > extension.size() && path.compare(path.size() - extension.size(), extension.size(), extension) == 0)
        return path;
    return path + extension;
}

template <class T, class W>
void C_GenericObjectIhmBase<T, W>::saveObjectToFile()
{
    saveObjectToChosenFile();
}

template <class T, class W>
bool C_GenericObjectIhmBase<T, W>::saveObjectToChosenFile()
{
    // A value still being typed (a save from a menu leaves the field
    // focused) is judged first: the object holds it, or the value before.
    I_ValueField::commitFocused();
    bool written = false;
    UserDialogs::runCommand([this, &written] { written = saveToChosenFile(); });
    return written;
}

template <class T, class W>
void C_GenericObjectIhmBase<T, W>::loadObjectFromFile()
{
    I_ValueField::commitFocused();
    UserDialogs::runCommand([this] { loadFromChosenFile(); });
}

template <class T, class W>
bool C_GenericObjectIhmBase<T, W>::saveToChosenFile()
{
    if (!hasObject())
        return false;
    C_FileChooserRequest request;
    request.m_Kind = C_FileChooserRequest::SAVE_FILE;
    request.m_PresetFile = makeDefaultFileName();
    request.m_Title = getString("LABEL_SAVE_OBJECT_TO_FILE");
    request.m_Filter = fileFilter();
    request.m_Directory = C_GenericDatabaseObject<T>::getDefaultDirectory();
    const std::string chosen = UserDialogs::chooseFile(request);
    if (chosen.empty())
        return false;

    const std::string path = completeWithExtension(chosen);
    if (CatalogueFiles::exists(path))
    {
        const int answer =
            UserDialogs::choice(getString("LABEL_FILE_ALREADY_EXISTS"), getString("LABEL_NO"), getString("LABEL_YES"));
        if (answer != 1)
            return false;
    }
    onBeforeSave();
    C_GenericDatabaseObject<T>::saveObjectFile(*m_Object, path);
    onAfterSave();
    return true;
}

template <class T, class W>
void C_GenericObjectIhmBase<T, W>::loadFromChosenFile()
{
    if (!hasObject())
        return;
    C_FileChooserRequest request;
    request.m_Kind = C_FileChooserRequest::OPEN_FILE;
    request.m_Title = getString("LABEL_LOAD_OBJECT_FROM_FILE");
    request.m_Filter = fileFilter();
    request.m_Directory = C_GenericDatabaseObject<T>::getDefaultDirectory();
    const std::string path = UserDialogs::chooseFile(request);
    if (path.empty())
        return;
    readObjectFile(path);
}

template <class T, class W>
void C_GenericObjectIhmBase<T, W>::readObjectFile(const std::string& path)
{
    onBeforeLoad();
    C_GenericDatabaseObject<T>::loadObjectFile(*m_Object, path);
    onAfterLoad();
}
