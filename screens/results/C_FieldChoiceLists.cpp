/*
 * Keeps two FLTK browsers in step with the fields of a group and turns a selected line back into a
 * field. fill writes the lines, matches tells whether they still mirror the group, and
 * refillKeepingSelection runs fill again while carrying the selection over by name. Line lookups
 * end in fieldOfLine, where the two lists differ by the line of their first field, 1 or 2. The
 * browsers are held by reference and not deleted here, so they must outlive this object.
 */
#include "screens/results/C_FieldChoiceLists.h"

#include "foundation/C_CaracterSetConversions.h"
#include "model/pv/C_PVFieldsGroup.h"

C_FieldChoiceLists::C_FieldChoiceLists(Widget<Fl_Hold_Browser>& first, Widget<Fl_Hold_Browser>& second)
    : m_First(first)
    , m_Second(second)
{
}

Widget<Fl_Hold_Browser>* C_FieldChoiceLists::buildList(int y)
{
    Widget<Fl_Hold_Browser>* list = new Widget<Fl_Hold_Browser>(10, y, 180, 120);
    list->align(FL_ALIGN_TOP | FL_ALIGN_LEFT);
    return list;
}

Widget<Fl_Box>* C_FieldChoiceLists::buildColourMark(int y, int h, Fl_Color colour)
{
    Widget<Fl_Box>* mark = new Widget<Fl_Box>(155, y, 35, h);
    mark->box(FL_BORDER_BOX);
    mark->color(colour);
    return mark;
}

void C_FieldChoiceLists::fill(const C_PVFieldsGroup* group, const std::string& noFieldText)
{
    m_First.clear();
    m_Second.clear();
    if (group == nullptr)
        return;
    m_Second.addItem(noFieldText, nullptr);
    for (unsigned int i = 0; i < group->getFieldsCount(); ++i)
    {
        const std::string& name = group->getField(static_cast<int>(i)).getName();
        m_First.addItem(name, nullptr);
        m_Second.addItem(name, nullptr);
    }
    m_First.select(1);
    m_Second.select(1);
}

bool C_FieldChoiceLists::matches(const C_PVFieldsGroup& group) const
{
    const int count = static_cast<int>(group.getFieldsCount());
    // The counts are settled first, 3 fields needing 3 and 4 lines, so the loop can read both
    // lists by the group's index.
    if (m_First.size() != count || m_Second.size() != count + 1)
        return false;
    for (int i = 0; i < count; ++i)
    {
        // Compared as FLTK holds them, so that no conversion back is needed.
        const std::string name = C_CaracterSetConversions::Latin1ToLocal(group.getField(i).getName());
        const char* first = m_First.text(i + 1);
        const char* second = m_Second.text(i + 2);
        if (first == nullptr || second == nullptr || name != first || name != second)
            return false;
    }
    return true;
}

void C_FieldChoiceLists::refillKeepingSelection(const C_PVFieldsGroup* group, const std::string& noFieldText)
{
    // Names are copied out before fill, because clear frees the texts the browsers return.
    const int firstLine = m_First.value();
    const int secondLine = m_Second.value();
    const std::string firstName = firstLine >= 1 && m_First.text(firstLine) ? m_First.text(firstLine) : "";
    const std::string secondName = secondLine >= 2 && m_Second.text(secondLine) ? m_Second.text(secondLine) : "";
    fill(group, noFieldText);
    if (!firstName.empty())
        selectLineNamed(m_First, firstName.c_str(), 1);
    if (!secondName.empty())
        selectLineNamed(m_Second, secondName.c_str(), 2);
}

void C_FieldChoiceLists::selectLineNamed(Widget<Fl_Hold_Browser>& list, const char* name, int firstFieldLine)
{
    // Starting at firstFieldLine keeps a field's name from being matched with the "no field" text.
    // With no match, the selection made by fill stands.
    for (int line = firstFieldLine; line <= list.size(); ++line)
        if (list.text(line) != nullptr && std::string(list.text(line)) == name)
        {
            list.select(line);
            return;
        }
}

void C_FieldChoiceLists::selectFirstLineWhenNone(Widget<Fl_Hold_Browser>& list)
{
    if (list.value() == 0)
        list.select(1);
}

C_PVField* C_FieldChoiceLists::firstField(C_PVFieldsGroup& group) const
{
    return fieldOfLine(group, m_First.value(), 1);
}

C_PVField* C_FieldChoiceLists::secondField(C_PVFieldsGroup& group) const
{
    return fieldOfLine(group, m_Second.value(), 2);
}

bool C_FieldChoiceLists::hasSecondFieldLine() const
{
    return m_Second.value() >= 2;
}

C_PVField* C_FieldChoiceLists::fieldOfLine(C_PVFieldsGroup& group, int line, int firstFieldLine)
{
    const int index = line - firstFieldLine;
    if (line < firstFieldLine || index >= static_cast<int>(group.getFieldsCount()))
        return nullptr;
    return &group.getField(index);
}
