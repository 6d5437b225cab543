#pragma once
// The main window's title: the project's name, then the application's title,
// with a mark in front while the project has unsaved changes
// ("*Villa Soleil - Orventa v9.4"). A project without a name shows the
// application's title alone.

#include <string>

namespace ProjectWindowTitle
{
// The mark of unsaved changes.
constexpr const char* CHANGED_MARK = "*";
// Between the project's name and the application's title.
constexpr const char* SEPARATOR = " - ";

// Texts in and out are Windows-1252. The name is trimmed and kept on one line
// (tabs and line ends become blanks); a name of blanks counts as no name.
std::string make(const std::string& applicationTitle, const std::string& projectName, bool changed);
} // namespace ProjectWindowTitle
