#pragma once
// Texts that a message names but that may be too long to read there: an
// object's name of hundreds of characters, a path too long for the screen. A
// message shows them shortened in their middle with an ellipsis (Windows-1252
// 0x85); the designer still reads their start and their end. Short texts pass
// as they are.
//
// A path is shown whole wherever it can be read: the message window wraps it
// at its '/' over as many lines as it takes (C_MessageWindow), so that the
// designer can find the file or folder it names, however deep the folder. Only
// a path too long to fit the screen in the message window is shortened.

#include <cstddef>
#include <string>

namespace ShortenedTexts
{
// text as is when it has at most most characters; otherwise its first
// characters, the ellipsis and its last ones, most characters in all.
std::string elided(const std::string& text, std::size_t most);

// The longest object name that a message shows whole.
constexpr std::size_t NAME_MOST = 40;

// The longest part of a path that a message shows whole, and the longest
// path: a thousand characters wrap over some twenty lines of the message
// window, which fit the smallest screen the program is used on (800 x 600);
// the file system takes paths of up to 4096.
constexpr std::size_t PATH_PART_MOST = 48;
constexpr std::size_t PATH_MOST = 1000;

// path as a message names it: as is when it has at most PATH_MOST
// characters; otherwise each of its parts (between two '/') elided to
// PATH_PART_MOST characters (23 before the ellipsis, 24 after it, so that a
// file name keeps its extension) and, while the path is still longer than
// PATH_MOST, the parts next to the middle of its folders replaced by one
// ellipsis: its first folder and its file name are always shown.
std::string path(const std::string& path);
} // namespace ShortenedTexts
