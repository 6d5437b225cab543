#pragma once
// Screen tests write a PNG of what they built into build/screenshots/, so that
// every screen can be looked at without clicking through the program.

#include <string>

class Fl_Window;

namespace TestSupport
{
// Draws the window, reads its pixels back from the X server and writes them to
// build/screenshots/<name>.png. Returns the path written.
std::string writeScreenshot(Fl_Window& window, const std::string& name);

// Reads the whole screen back from the X server, as it shows the windows one
// above the other (the window manager's frames included), and writes it to
// build/screenshots/<name>.png. Returns the path written.
std::string writeScreenScreenshot(const std::string& name);

// Writes 8-bit RGB pixels (rows top to bottom) as a PNG file.
void writePng(const std::string& path, const unsigned char* rgb, int width, int height);
} // namespace TestSupport
