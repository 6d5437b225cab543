// The widget wrappers and the callback handler that the program builds itself.
#include "screens/generic/ProgramWidgets.h"

#define ORVENTA_DEFINE_PROGRAM_WIDGET(T) template class T;
ORVENTA_PROGRAM_WIDGETS(ORVENTA_DEFINE_PROGRAM_WIDGET)
#undef ORVENTA_DEFINE_PROGRAM_WIDGET

template class I_CallBackHandler<Fl_Widget*, void, void, false>;
