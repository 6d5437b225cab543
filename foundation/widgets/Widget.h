#pragma once
// Widget<FL>: the wrapper every screen uses in place of a bare FLTK widget. It
// picks its wrapper level from FL: menus get items, browsers get items with user
// data, editable text inputs get a converted value, value inputs judge the
// number typed as a number field should, every other class gets the converted
// label and tooltip only.

#include "foundation/widgets/BaseWidget.h"
#include "foundation/widgets/BrowserWidget.h"
#include "foundation/widgets/MenuWidget.h"
#include "foundation/widgets/StringValueWidget.h"
#include "foundation/widgets/ValueInputWidget.h"

#include <FL/Fl_Box.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Choice.H>
#include <FL/Fl_Double_Window.H>
#include <FL/Fl_Float_Input.H>
#include <FL/Fl_Group.H>
#include <FL/Fl_Hold_Browser.H>
#include <FL/Fl_Input.H>
#include <FL/Fl_Int_Input.H>
#include <FL/Fl_Menu_Bar.H>
#include <FL/Fl_Multiline_Input.H>
#include <FL/Fl_Multiline_Output.H>

template <class FL>
struct WidgetBaseOf
{
    using type = BaseWidget<FL>;
};
template <>
struct WidgetBaseOf<Fl_Choice>
{
    using type = MenuWidget<Fl_Choice>;
};
template <>
struct WidgetBaseOf<Fl_Menu_Bar>
{
    using type = MenuWidget<Fl_Menu_Bar>;
};
template <>
struct WidgetBaseOf<Fl_Hold_Browser>
{
    using type = BrowserWidget<Fl_Hold_Browser>;
};
template <>
struct WidgetBaseOf<Fl_Input>
{
    using type = StringValueWidget<Fl_Input>;
};
template <>
struct WidgetBaseOf<Fl_Multiline_Input>
{
    using type = StringValueWidget<Fl_Multiline_Input>;
};
template <>
struct WidgetBaseOf<Fl_Value_Input>
{
    using type = ValueInputWidget<Fl_Value_Input>;
};

template <class FL>
class Widget : public WidgetBaseOf<FL>::type
{
public:
    Widget(int x, int y, int w, int h, const char* label = nullptr)
        : WidgetBaseOf<FL>::type(x, y, w, h, label)
    {
    }
};

// The instances built into the library; the program instantiates the others.
#define ORVENTA_LIBRARY_WIDGETS(DECLARE)                                                                \
    DECLARE(BaseWidget<Fl_Box>) DECLARE(Widget<Fl_Box>)                                                  \
    DECLARE(BaseWidget<Fl_Button>) DECLARE(Widget<Fl_Button>)                                            \
    DECLARE(BaseWidget<Fl_Choice>) DECLARE(ItemListWidget<Fl_Choice>) DECLARE(MenuWidget<Fl_Choice>)    \
    DECLARE(Widget<Fl_Choice>)                                                                           \
    DECLARE(BaseWidget<Fl_Double_Window>) DECLARE(Widget<Fl_Double_Window>)                              \
    DECLARE(BaseWidget<Fl_Float_Input>) DECLARE(Widget<Fl_Float_Input>)                                  \
    DECLARE(BaseWidget<Fl_Group>) DECLARE(Widget<Fl_Group>)                                              \
    DECLARE(BaseWidget<Fl_Hold_Browser>) DECLARE(ItemListWidget<Fl_Hold_Browser>)                        \
    DECLARE(BrowserWidget<Fl_Hold_Browser>) DECLARE(Widget<Fl_Hold_Browser>)                             \
    DECLARE(BaseWidget<Fl_Input>) DECLARE(StringValueWidget<Fl_Input>) DECLARE(Widget<Fl_Input>)         \
    DECLARE(BaseWidget<Fl_Int_Input>) DECLARE(Widget<Fl_Int_Input>)                                      \
    DECLARE(BaseWidget<Fl_Menu_Bar>) DECLARE(ItemListWidget<Fl_Menu_Bar>) DECLARE(MenuWidget<Fl_Menu_Bar>) \
    DECLARE(Widget<Fl_Menu_Bar>)                                                                         \
    DECLARE(BaseWidget<Fl_Multiline_Input>) DECLARE(StringValueWidget<Fl_Multiline_Input>)               \
    DECLARE(Widget<Fl_Multiline_Input>)                                                                  \
    DECLARE(BaseWidget<Fl_Multiline_Output>) DECLARE(Widget<Fl_Multiline_Output>)

#define ORVENTA_EXTERN_WIDGET(T) extern template class T;
ORVENTA_LIBRARY_WIDGETS(ORVENTA_EXTERN_WIDGET)
#undef ORVENTA_EXTERN_WIDGET
