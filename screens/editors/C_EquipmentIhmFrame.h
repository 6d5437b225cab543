#pragma once
// The frame shared by the equipment editors (batteries, HV converters,
// inverters, PV modules, regulators): a 400 x 425 tabbed editor whose first
// page holds the reference rows (name, manufacturer, reference, type,
// comments, web site), followed by the kind's own pages, with a save and a
// load button under the tabs.
//
// A kind's editor declares its rows (value inputs, text inputs, computed
// outputs) with the add...Row builders; the frame shows them, writes them
// back, gives them their texts and binds their callbacks. There is no apply
// step: every change of an input is written into the edited object at once,
// the object is shown again (so computed values follow) and the editor's own
// FLTK callback tells the owner.
//
// Every text goes through the text inputs' wrappers, so what the user types
// is stored in Windows-1252 whatever the kind. A computed value that is not
// finite shows as an empty text (C_ValueOutputWidget), and so does one made
// from a value not given (the kinds' figures come from EquipmentFigures); a
// value row whose value is "not given" (-1) shows an empty field and writes
// an empty field back as "not given" (NotGivenValues). Each value row has the range of its
// quantity (catalogue/ValueRanges.h), which its field holds every value typed
// to (TypedRanges); a value the object refuses is named to the user and
// changes nothing of the object.

#include "screens/editors/NotGivenValues.h"
#include "catalogue/ValueFields.h"
#include "screens/generic/C_UserDialogs.h"
#include "screens/generic/C_GenericObjectIhmBase.h"
#include "screens/generic/TypedRanges.h"
#include "screens/generic/ProgramWidgets.h"
#include "screens/generic/TextBoxes.h"
#include "screens/results/widgets/C_ValueOutputWidget.h"

#include <FL/Fl_PNG_Image.H>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

template <class T>
class C_EquipmentIhmFrame : public C_GenericObjectIhmBase<T, Widget<Fl_Group>>
{
public:
    using Base = C_GenericObjectIhmBase<T, Widget<Fl_Group>>;
    using ValueGetter = std::function<double(const T&)>;
    using ValueSetter = std::function<void(T&, double)>;
    using TextGetter = std::function<std::string(const T&)>;
    using TextSetter = std::function<void(T&, const std::string&)>;
    // A value row of the kind read and written through its own getter and
    // setter, for addValueRows.
    struct MemberRow
    {
        // Its entry in the one table of values (catalogue/ValueFields.h).
        const C_ValueField* m_Field;
        int m_Decimals;
        double (T::*m_Get)() const;
        void (T::*m_Set)(const double&);
    };

    // What differs between the kinds in the shared frame.
    struct Options
    {
        bool m_ManufacturerRow = true; // without it the base's choice stays hidden
        bool m_ReferenceRow = true;
        bool m_NameCallsBackAtEveryKeystroke = true;
        bool m_WebSiteRow = true;
        bool m_PhysicalPage = true;
        // Where caret and mark of the name go after it is shown; -1: left as they are.
        int m_NameCaretAfterShow = 0;
        int m_ReferenceFieldWidth = 200;
        bool m_PlasticButtons = true;
        // true: lockEdition locks every input and output (the comments stay
        // readable whole, TextBoxes::lockControl) and hides the file buttons;
        // false: it is the base's setLocked over the inputs registered at
        // construction, and the file buttons stay usable.
        bool m_LockHidesButtons = true;
    };

    ~C_EquipmentIhmFrame() override = default;

    void setLabels() override;
    void updateWidgetsFromObject() override;
    void updateObjectFromWidgets() override;

    void lockEdition();
    void unlockEdition();

    // Change callbacks: write the widgets into the object, show it again and
    // run the editor's own callback. The name and comments variants keep the
    // caret where the user is typing.
    void onInputChanged();
    void onNameChanged();
    void onCommentsChanged();

    // Reached by tests and owners.
    Widget<Fl_Tabs>* m_Tabs;
    Widget<Fl_Group>* m_ReferencePage;
    Widget<Fl_Group>* m_ModelPage;
    Widget<Fl_Group>* m_PhysicalPage; // null when the kind has no physical page
    Widget<Fl_Group>* m_EconomicPage;
    Widget<Fl_Input>* m_NameInput;
    Widget<Fl_Input>* m_ReferenceInput; // null without a reference row
    Widget<Fl_Multiline_Input>* m_CommentsInput;
    Widget<Fl_Input>* m_WebSiteInput; // null without a web site row
    Widget<Fl_Button>* m_SaveButton;
    Widget<Fl_Button>* m_LoadButton;

    Widget<Fl_Choice>* typeChoice() const { return this->m_TypeChoice; }

    // Each value field of the editor with its entry in the one table of
    // values, in the order the rows were built.
    std::vector<std::pair<Widget<Fl_Value_Input>*, const C_ValueField*>> valueFields() const;
    // Each computed output of the editor with the key of its label, in the
    // order the rows were built.
    std::vector<std::pair<C_ValueOutputWidget*, std::string>> outputFields() const;
    Widget<Fl_Choice>* manufacturerChoice() const { return this->m_ManufacturerChoice; }

protected:
    explicit C_EquipmentIhmFrame(const Options& options);

    // Row builders of the kind's pages, called in the order the rows are
    // shown, written and locked. Labels stand left of their fields.
    //
    // A value row is an entry of the one table of values (catalogue/
    // ValueFields.h): its label, range and shown scale are the entry's, the
    // same the load of the kind bounds the value to.
    Widget<Fl_Value_Input>* addValueRow(Widget<Fl_Group>* page, const C_ValueField& entry, int x, int y, int width,
                                        int decimals, ValueGetter get, ValueSetter set);
    // Value rows one under the other from y, 30 pixels apart, in the order given.
    void addValueRows(Widget<Fl_Group>* page, int x, int y, int width, const std::vector<MemberRow>& rows);
    Widget<Fl_Input>* addTextRow(Widget<Fl_Group>* page, const char* key, int x, int y, int width, TextGetter get,
                                 TextSetter set);
    C_ValueOutputWidget* addOutputRow(Widget<Fl_Group>* page, const char* key, int x, int y, int width,
                                      int decimals, ValueGetter get);
    // Ends the construction: file buttons, texts, callbacks.
    void finishConstruction();
    // A further page, after the economic one; its text comes from the key.
    Widget<Fl_Group>* addExtraPage(const char* key);
    // Judges the object as the widgets wrote it (written), against the
    // object as it was (held), before it is kept: a kind whose values must
    // agree with each other throws C_ZarkelException with the refusal, and
    // the object stays as held. By default every written object is kept.
    virtual void judgeWritten(const T& /*held*/, const T& /*written*/) const {}

private:
    struct ValueRow
    {
        Widget<Fl_Value_Input>* m_Input;
        // Its range, label and scale: shown = stored x scale; written = typed / scale.
        const C_ValueField* m_Entry;
        ValueGetter m_Get;
        ValueSetter m_Set;
    };
    struct TextRow
    {
        Widget<Fl_Input>* m_Input;
        TextGetter m_Get;
        TextSetter m_Set;
    };
    struct OutputRow
    {
        C_ValueOutputWidget* m_Output;
        std::string m_Key;
        ValueGetter m_Get;
    };
    struct LabelledWidget
    {
        std::function<void(const std::string&)> m_SetLabel;
        std::string m_Key;
    };

    Widget<Fl_Group>* addPage(int tabsHeight);
    std::vector<std::pair<Widget<Fl_Group>*, std::string>> m_ExtraPages;
    template <class W>
    W* addLabelled(Widget<Fl_Group>* page, W* widget, const char* key);
    void addChoiceLabel(Widget<Fl_Choice>* choice, const char* key)
    {
        m_Labelled.push_back({[choice](const std::string& text) { choice->setLabel(text); }, key});
    }
    void buildReferencePage();
    void addInput(Fl_Widget* widget);
    static void placeChoice(Widget<Fl_Group>* page, Widget<Fl_Choice>* choice, int y, int width);
    static void showChoice(Widget<Fl_Choice>* choice, int index);
    static void writeChoice(const Widget<Fl_Choice>* choice, const std::function<void(unsigned int)>& set);
    void runKeepingCaret(Fl_Input_* input);

    Options m_Options;
    std::vector<ValueRow> m_ValueRows;
    std::vector<TextRow> m_TextRows;
    std::vector<OutputRow> m_OutputRows;
    std::vector<LabelledWidget> m_Labelled;
    // Inputs and outputs switched by lockEdition, in the order they are switched.
    std::vector<Fl_Widget*> m_Lockable;
    std::unique_ptr<Fl_PNG_Image> m_SaveImage;
    std::unique_ptr<Fl_PNG_Image> m_LoadImage;
};

template <class T>
C_EquipmentIhmFrame<T>::C_EquipmentIhmFrame(const Options& options)
    : m_Tabs(nullptr), m_ReferencePage(nullptr), m_ModelPage(nullptr), m_PhysicalPage(nullptr),
      m_EconomicPage(nullptr), m_NameInput(nullptr), m_ReferenceInput(nullptr), m_CommentsInput(nullptr),
      m_WebSiteInput(nullptr), m_SaveButton(nullptr), m_LoadButton(nullptr), m_Options(options)
{
    this->resize(this->x(), this->y(), 400, 425);
    this->begin();
    m_Tabs = new Widget<Fl_Tabs>(this->x(), this->y(), 400, 375);
    m_Tabs->box(FL_PLASTIC_UP_BOX);
    m_ReferencePage = addPage(375);
    m_ModelPage = addPage(375);
    if (m_Options.m_PhysicalPage)
        m_PhysicalPage = addPage(375);
    m_EconomicPage = addPage(375);
    m_Tabs->end();
    m_Tabs->value(m_ReferencePage);
    this->end();
    buildReferencePage();
}

template <class T>
Widget<Fl_Group>* C_EquipmentIhmFrame<T>::addPage(int tabsHeight)
{
    auto* page = new Widget<Fl_Group>(this->x(), this->y() + 25, 400, tabsHeight - 25);
    page->end();
    m_Tabs->add(page);
    return page;
}

template <class T>
Widget<Fl_Group>* C_EquipmentIhmFrame<T>::addExtraPage(const char* key)
{
    Fl_Group::current(nullptr);
    Widget<Fl_Group>* page = addPage(m_Tabs->h());
    m_ExtraPages.emplace_back(page, key);
    page->hide(); // only the chosen page of the tabs shows
    return page;
}

template <class T>
template <class W>
W* C_EquipmentIhmFrame<T>::addLabelled(Widget<Fl_Group>* page, W* widget, const char* key)
{
    page->add(widget);
    widget->align(FL_ALIGN_LEFT);
    m_Labelled.push_back({[widget](const std::string& text) { widget->setLabel(text); }, key});
    return widget;
}

template <class T>
void C_EquipmentIhmFrame<T>::addInput(Fl_Widget* widget)
{
    m_Lockable.push_back(widget);
    if (!m_Options.m_LockHidesButtons)
        this->addEditableWidget(widget);
}

template <class T>
void C_EquipmentIhmFrame<T>::placeChoice(Widget<Fl_Group>* page, Widget<Fl_Choice>* choice, int y, int width)
{
    page->add(choice);
    choice->resize(page->x() + 150, page->y() + y, width, 25);
    choice->align(FL_ALIGN_LEFT);
    choice->show();
}

template <class T>
void C_EquipmentIhmFrame<T>::buildReferencePage()
{
    Fl_Group::current(nullptr);
    const int x = m_ReferencePage->x() + 150;
    const int y = m_ReferencePage->y();
    const int w = m_Options.m_ReferenceFieldWidth;
    m_NameInput = addLabelled(m_ReferencePage, new Widget<Fl_Input>(x, y + 15, w, 25), "LABEL_NAME");
    if (m_Options.m_NameCallsBackAtEveryKeystroke)
        m_NameInput->when(FL_WHEN_CHANGED);
    addInput(m_NameInput);

    if (m_Options.m_ManufacturerRow)
    {
        placeChoice(m_ReferencePage, this->m_ManufacturerChoice, 45, w);
        addChoiceLabel(this->m_ManufacturerChoice, "LABEL_MANUFACTURER");
        addInput(this->m_ManufacturerChoice);
    }

    if (m_Options.m_ReferenceRow)
    {
        m_ReferenceInput = addLabelled(m_ReferencePage, new Widget<Fl_Input>(x, y + 75, w, 25), "LABEL_REFERENCE");
        addInput(m_ReferenceInput);
    }

    m_CommentsInput =
        addLabelled(m_ReferencePage, new Widget<Fl_Multiline_Input>(x, y + 135, w, 100), "LABEL_COMMENTS");
    TextBoxes::wrapLines(*m_CommentsInput);
    addInput(m_CommentsInput);

    placeChoice(m_ReferencePage, this->m_TypeChoice, 105, w);
    addChoiceLabel(this->m_TypeChoice, "LABEL_TYPE");
    addInput(this->m_TypeChoice);

    if (m_Options.m_WebSiteRow)
    {
        m_WebSiteInput = addLabelled(m_ReferencePage, new Widget<Fl_Input>(x, y + 245, w, 25), "LABEL_WEBSITE");
        addInput(m_WebSiteInput);
    }
}

template <class T>
Widget<Fl_Value_Input>* C_EquipmentIhmFrame<T>::addValueRow(Widget<Fl_Group>* page, const C_ValueField& entry, int x,
                                                           int y, int width, int decimals, ValueGetter get,
                                                           ValueSetter set)
{
    Fl_Group::current(nullptr);
    auto* input = addLabelled(page, new Widget<Fl_Value_Input>(this->x() + x, this->y() + y, width, 25),
                              entry.m_LabelKey);
    input->precision(decimals);
    TypedRanges::give(*input, entry);
    // A field left empty is "not given".
    input->setBlankValue(ValueRanges::NOT_GIVEN);
    m_ValueRows.push_back({input, &entry, std::move(get), std::move(set)});
    addInput(input);
    return input;
}

template <class T>
std::vector<std::pair<Widget<Fl_Value_Input>*, const C_ValueField*>> C_EquipmentIhmFrame<T>::valueFields() const
{
    std::vector<std::pair<Widget<Fl_Value_Input>*, const C_ValueField*>> fields;
    for (const ValueRow& row : m_ValueRows)
        fields.emplace_back(row.m_Input, row.m_Entry);
    return fields;
}

template <class T>
std::vector<std::pair<C_ValueOutputWidget*, std::string>> C_EquipmentIhmFrame<T>::outputFields() const
{
    std::vector<std::pair<C_ValueOutputWidget*, std::string>> fields;
    for (const OutputRow& row : m_OutputRows)
        fields.emplace_back(row.m_Output, row.m_Key);
    return fields;
}

template <class T>
void C_EquipmentIhmFrame<T>::addValueRows(Widget<Fl_Group>* page, int x, int y, int width,
                                          const std::vector<MemberRow>& rows)
{
    for (const MemberRow& row : rows)
    {
        const auto get = row.m_Get;
        const auto set = row.m_Set;
        addValueRow(page, *row.m_Field, x, y, width, row.m_Decimals,
                    [get](const T& object) { return (object.*get)(); },
                    [set](T& object, double value) { (object.*set)(value); });
        y += 30;
    }
}

template <class T>
Widget<Fl_Input>* C_EquipmentIhmFrame<T>::addTextRow(Widget<Fl_Group>* page, const char* key, int x, int y,
                                                     int width, TextGetter get, TextSetter set)
{
    Fl_Group::current(nullptr);
    auto* input = addLabelled(page, new Widget<Fl_Input>(this->x() + x, this->y() + y, width, 25), key);
    m_TextRows.push_back({input, std::move(get), std::move(set)});
    addInput(input);
    return input;
}

template <class T>
C_ValueOutputWidget* C_EquipmentIhmFrame<T>::addOutputRow(Widget<Fl_Group>* page, const char* key, int x, int y,
                                                          int width, int decimals, ValueGetter get)
{
    Fl_Group::current(nullptr);
    auto* output = addLabelled(page, new C_ValueOutputWidget(this->x() + x, this->y() + y, width, 25), key);
    output->setPrecision(decimals);
    m_OutputRows.push_back({output, key, std::move(get)});
    // Outputs take no part in the base's lock: only lockEdition dims them.
    m_Lockable.push_back(output);
    return output;
}

template <class T>
void C_EquipmentIhmFrame<T>::finishConstruction()
{
    m_SaveImage.reset(new Fl_PNG_Image("../Data/Images/disk.png"));
    m_LoadImage.reset(new Fl_PNG_Image("../Data/Images/drive_go.png"));
    this->begin();
    m_SaveButton = new Widget<Fl_Button>(this->x() + 20, this->y() + 385, 110, 40);
    m_LoadButton = new Widget<Fl_Button>(this->x() + 135, this->y() + 385, 110, 40);
    this->end();
    m_SaveButton->image(m_SaveImage.get());
    m_LoadButton->image(m_LoadImage.get());
    for (Widget<Fl_Button>* button : {m_SaveButton, m_LoadButton})
    {
        if (m_Options.m_PlasticButtons)
            button->box(FL_PLASTIC_UP_BOX);
        button->align(FL_ALIGN_IMAGE_NEXT_TO_TEXT);
    }

    m_Tabs->value(m_ReferencePage);
    setLabels();

    this->setCallBack(m_SaveButton, &Base::saveObjectToFile);
    this->setCallBack(m_LoadButton, &Base::loadObjectFromFile);
    this->setCallBack(m_NameInput, &C_EquipmentIhmFrame::onNameChanged);
    this->setCallBack(m_CommentsInput, &C_EquipmentIhmFrame::onCommentsChanged);
    if (m_Options.m_ManufacturerRow)
        this->setCallBack(this->m_ManufacturerChoice, &C_EquipmentIhmFrame::onInputChanged);
    this->setCallBack(this->m_TypeChoice, &C_EquipmentIhmFrame::onInputChanged);
    for (Fl_Widget* input : {static_cast<Fl_Widget*>(m_ReferenceInput), static_cast<Fl_Widget*>(m_WebSiteInput)})
        if (input != nullptr)
            this->setCallBack(input, &C_EquipmentIhmFrame::onInputChanged);
    for (const ValueRow& row : m_ValueRows)
        this->setCallBack(row.m_Input, &C_EquipmentIhmFrame::onInputChanged);
    for (const TextRow& row : m_TextRows)
        this->setCallBack(row.m_Input, &C_EquipmentIhmFrame::onInputChanged);
}

template <class T>
void C_EquipmentIhmFrame<T>::setLabels()
{
    m_ReferencePage->setLabel(this->getString("LABEL_REFERENCEPARAM_PAGE"));
    m_ModelPage->setLabel(this->getString("LABEL_MODELPARAM_PAGE"));
    if (m_PhysicalPage != nullptr)
        m_PhysicalPage->setLabel(this->getString("LABEL_PHYSICALPARAM_PAGE"));
    m_EconomicPage->setLabel(this->getString("LABEL_ECONOMICPARAM_PAGE"));
    for (const auto& page : m_ExtraPages)
        page.first->setLabel(this->getString(page.second));
    for (const LabelledWidget& labelled : m_Labelled)
        labelled.m_SetLabel(this->getString(labelled.m_Key));
    if (m_SaveButton != nullptr)
    {
        m_SaveButton->setLabel(this->getString("LABEL_SAVEBUTTON"));
        m_LoadButton->setLabel(this->getString("LABEL_LOADBUTTON"));
    }
}

template <class T>
void C_EquipmentIhmFrame<T>::showChoice(Widget<Fl_Choice>* choice, int index)
{
    if (index >= 0 && index < choice->size())
        choice->value(index);
}

template <class T>
void C_EquipmentIhmFrame<T>::writeChoice(const Widget<Fl_Choice>* choice, const std::function<void(unsigned int)>& set)
{
    // An empty list (its file is missing) has no chosen item: the object keeps its id.
    if (const Fl_Menu_Item* item = choice->mvalue())
        set(static_cast<unsigned int>(reinterpret_cast<std::uintptr_t>(item->user_data())));
}

template <class T>
void C_EquipmentIhmFrame<T>::updateWidgetsFromObject()
{
    if (!this->hasObject())
        return;
    const T& object = *this->getObject();
    m_NameInput->setValue(object.getName());
    if (m_Options.m_NameCaretAfterShow >= 0)
        m_NameInput->position(m_Options.m_NameCaretAfterShow, m_Options.m_NameCaretAfterShow);
    if (m_Options.m_ManufacturerRow)
        showChoice(this->m_ManufacturerChoice, object.getManufacturerIndex());
    if (m_ReferenceInput != nullptr)
        m_ReferenceInput->setValue(object.getReference());
    m_CommentsInput->setValue(object.getComment());
    showChoice(this->m_TypeChoice, object.getTypeIndex());
    if (m_WebSiteInput != nullptr)
        m_WebSiteInput->setValue(object.getWebSite());
    for (const ValueRow& row : m_ValueRows)
        NotGivenValues::show(*row.m_Input, row.m_Get(object), row.m_Entry->m_ShownScale);
    for (const TextRow& row : m_TextRows)
        row.m_Input->setValue(row.m_Get(object));
    // Computed last, from the values just shown.
    for (const OutputRow& row : m_OutputRows)
        row.m_Output->setValue(row.m_Get(object));
}

template <class T>
void C_EquipmentIhmFrame<T>::updateObjectFromWidgets()
{
    if (!this->hasObject())
        return;
    // Written into a copy first: a value the object refuses leaves the whole
    // object as it was.
    T object(*this->getObject());
    object.setName(m_NameInput->getValue());
    if (m_Options.m_ManufacturerRow)
        writeChoice(this->m_ManufacturerChoice, [&object](unsigned int id) { object.setManufacturerId(id); });
    if (m_ReferenceInput != nullptr)
        object.setReference(m_ReferenceInput->getValue());
    object.setComment(m_CommentsInput->getValue());
    writeChoice(this->m_TypeChoice, [&object](unsigned int id) { object.setTypeId(id); });
    if (m_WebSiteInput != nullptr)
        object.setWebSite(m_WebSiteInput->getValue());
    for (const ValueRow& row : m_ValueRows)
        row.m_Set(object, NotGivenValues::written(*row.m_Input, row.m_Entry->m_ShownScale));
    for (const TextRow& row : m_TextRows)
        row.m_Set(object, row.m_Input->getValue());
    judgeWritten(*this->getObject(), object);
    *this->getObject() = object;
}

template <class T>
void C_EquipmentIhmFrame<T>::lockEdition()
{
    if (!m_Options.m_LockHidesButtons)
    {
        this->setLocked(true);
        return;
    }
    for (Fl_Widget* widget : m_Lockable)
        TextBoxes::lockControl(*widget, true);
    m_SaveButton->hide();
    m_LoadButton->hide();
}

template <class T>
void C_EquipmentIhmFrame<T>::unlockEdition()
{
    if (!m_Options.m_LockHidesButtons)
    {
        this->setLocked(false);
        return;
    }
    for (Fl_Widget* widget : m_Lockable)
        TextBoxes::lockControl(*widget, false);
    m_SaveButton->show();
    m_LoadButton->show();
}

template <class T>
void C_EquipmentIhmFrame<T>::onInputChanged()
{
    // A value the object refuses is named to the user; the inputs then show
    // the object as it stayed.
    UserDialogs::runCommand([this] { this->updateObjectFromWidgets(); });
    this->updateWidgetsFromObject();
    this->do_callback();
}

template <class T>
void C_EquipmentIhmFrame<T>::runKeepingCaret(Fl_Input_* input)
{
    // The text typed is judged first: a text refused (characters the program
    // cannot keep) shows the value before, its caret where the refused text
    // began, and keeps that caret.
    if (I_ValueField* field = I_ValueField::of(input))
        field->commitEdit();
    const int caret = input->position();
    onInputChanged();
    input->position(caret, caret);
}

template <class T>
void C_EquipmentIhmFrame<T>::onNameChanged()
{
    runKeepingCaret(m_NameInput);
}

template <class T>
void C_EquipmentIhmFrame<T>::onCommentsChanged()
{
    runKeepingCaret(m_CommentsInput);
}
