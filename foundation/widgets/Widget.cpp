// The widget wrapper instances built into the library.
#include "foundation/widgets/Widget.h"

#define ORVENTA_DEFINE_WIDGET(T) template class T;
ORVENTA_LIBRARY_WIDGETS(ORVENTA_DEFINE_WIDGET)
#undef ORVENTA_DEFINE_WIDGET
