#pragma once
// Small JPEG pictures written by the tests themselves (libjpeg), for screens
// that load a picture the user picks.

#include <string>

namespace TestSupport
{
// Writes 8-bit RGB pixels (rows top to bottom) as a baseline JPEG file.
void writeJpeg(const std::string& path, const unsigned char* rgb, int width, int height);

// A width x height plan-like picture: light background, a darker grid every
// 50 pixels and a diagonal band, so that its scale and position show on screen.
void writePlanJpeg(const std::string& path, int width, int height);
} // namespace TestSupport
