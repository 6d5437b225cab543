#pragma once
// The image-and-text label type: a label's image followed on its right by its
// text, the pair centred in the label's box. Tab titles with an icon use it.

#include <FL/Enumerations.H>

// The label type registered by init_custom_labels (FLTK's first free one, 8).
constexpr Fl_Labeltype IMAGE_AND_TEXT_LABEL = FL_FREE_LABELTYPE;

// Registers the label type with FLTK; called once at start-up, before any
// window is built.
void init_custom_labels();
