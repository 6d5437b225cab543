#pragma once
// The two field lists of the field-group result windows: the first list names
// every field of the group, the second list starts with a "no field" line and
// then names every field. Line n of the first list is field n - 1; line n of
// the second list is field n - 2 for n of 2 or more.
//
// The windows read their group through a pointer while they stay open, so a
// selected line may name a field the group no longer has: fieldOfLine gives
// null for it.

#include "screens/generic/ProgramWidgets.h"

#include <string>

class C_PVField;
class C_PVFieldsGroup;

class C_FieldChoiceLists
{
public:
    C_FieldChoiceLists(Widget<Fl_Hold_Browser>& first, Widget<Fl_Hold_Browser>& second);

    // A 180 x 120 list at (10, y), its label above it at the left; and the
    // 35-wide colour mark of a series at (155, y), at the right end of the
    // line that carries a list's label.
    static Widget<Fl_Hold_Browser>* buildList(int y);
    static Widget<Fl_Box>* buildColourMark(int y, int h, Fl_Color colour);

    // Clears both lists, adds noFieldText to the second, then every field's
    // name to both in the group's order, and selects line 1 of both. Without
    // a group both lists stay empty.
    void fill(const C_PVFieldsGroup* group, const std::string& noFieldText);

    // True while the lists name exactly the group's fields, in order.
    bool matches(const C_PVFieldsGroup& group) const;

    // Fills the lists again from the group, then selects in each list the
    // first line that names the field it showed selected before; line 1 when
    // that field is gone.
    void refillKeepingSelection(const C_PVFieldsGroup* group, const std::string& noFieldText);

    // Selects line 1 of the list when it has no selected line.
    static void selectFirstLineWhenNone(Widget<Fl_Hold_Browser>& list);

    // The field named by the first list's selected line, or by the second
    // list's; null for the "no field" line, no selection or a line past the
    // group's fields.
    C_PVField* firstField(C_PVFieldsGroup& group) const;
    C_PVField* secondField(C_PVFieldsGroup& group) const;

    // True when the second list's selected line is a field line (2 or more).
    bool hasSecondFieldLine() const;

private:
    static void selectLineNamed(Widget<Fl_Hold_Browser>& list, const char* name, int firstFieldLine);
    static C_PVField* fieldOfLine(C_PVFieldsGroup& group, int line, int firstFieldLine);

    Widget<Fl_Hold_Browser>& m_First;
    Widget<Fl_Hold_Browser>& m_Second;
};
