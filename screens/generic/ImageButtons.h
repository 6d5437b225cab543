#pragma once
// Command buttons of the screens that carry a picture beside their text, and
// the pictures such a screen loads once and keeps for its whole life.

#include "screens/generic/ProgramWidgets.h"

#include <FL/Fl_PNG_Image.H>

#include <initializer_list>
#include <memory>
#include <vector>

namespace ImageButtons
{
// A button of the plastic up box with the image beside its label, built in the
// current group; without an image, a plain button of that box with its label
// centred.
Widget<Fl_Button>* make(int x, int y, int w, int h, Fl_Image* image = nullptr);

// The PNG files loaded in order. The screen keeps them until its widgets are gone.
std::vector<std::unique_ptr<Fl_PNG_Image>> loadImages(std::initializer_list<const char*> files);
} // namespace ImageButtons
