#pragma once
// The widget wrappers and the callback handler as the program's screens use
// them. Every widget of a screen is a Widget<FL> over one of the FLTK classes
// below; each takes the wrapper level its class calls for (menus and browsers
// get items, Fl_Input and Fl_Multiline_Input a converted value, Fl_Value_Input
// its judging of the number typed, every other class, Fl_Output and
// Fl_Secret_Input included, only the converted label and tooltip). Screens
// derive from I_CallBackHandler<Fl_Widget*, void, void, false> to bind their
// widgets to their own member functions.
//
// The library builds the wrappers it uses itself (foundation/widgets/Widget.h);
// the program builds the others once, here.

#include "foundation/widgets/I_CallBackHandler.h"
#include "foundation/widgets/Widget.h"

#include <FL/Fl_Box.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Check_Button.H>
#include <FL/Fl_Choice.H>
#include <FL/Fl_Counter.H>
#include <FL/Fl_Group.H>
#include <FL/Fl_Hold_Browser.H>
#include <FL/Fl_Input.H>
#include <FL/Fl_Multiline_Input.H>
#include <FL/Fl_Output.H>
#include <FL/Fl_Round_Button.H>
#include <FL/Fl_Scroll.H>
#include <FL/Fl_Secret_Input.H>
#include <FL/Fl_Tabs.H>
#include <FL/Fl_Value_Input.H>
#include <FL/Fl_Value_Slider.H>
#include <FL/Fl_Window.H>

#define ORVENTA_PROGRAM_WIDGETS(DECLARE)                                                    \
    DECLARE(BaseWidget<Fl_Check_Button>) DECLARE(Widget<Fl_Check_Button>)                    \
    DECLARE(BaseWidget<Fl_Counter>) DECLARE(Widget<Fl_Counter>)                              \
    DECLARE(BaseWidget<Fl_Output>) DECLARE(Widget<Fl_Output>)                                \
    DECLARE(BaseWidget<Fl_Round_Button>) DECLARE(Widget<Fl_Round_Button>)                    \
    DECLARE(BaseWidget<Fl_Scroll>) DECLARE(Widget<Fl_Scroll>)                                \
    DECLARE(BaseWidget<Fl_Secret_Input>) DECLARE(Widget<Fl_Secret_Input>)                    \
    DECLARE(BaseWidget<Fl_Tabs>) DECLARE(Widget<Fl_Tabs>)                                    \
    DECLARE(BaseWidget<Fl_Value_Input>) DECLARE(ValueInputWidget<Fl_Value_Input>)            \
    DECLARE(Widget<Fl_Value_Input>)                                                          \
    DECLARE(BaseWidget<Fl_Value_Slider>) DECLARE(Widget<Fl_Value_Slider>)                    \
    DECLARE(BaseWidget<Fl_Window>) DECLARE(Widget<Fl_Window>)

#define ORVENTA_EXTERN_PROGRAM_WIDGET(T) extern template class T;
ORVENTA_PROGRAM_WIDGETS(ORVENTA_EXTERN_PROGRAM_WIDGET)
#undef ORVENTA_EXTERN_PROGRAM_WIDGET

// The handler of every screen: widgets as keys, member functions without
// argument or result, no lock (FLTK's widgets live on the GUI thread only).
extern template class I_CallBackHandler<Fl_Widget*, void, void, false>;
