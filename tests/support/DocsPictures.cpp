#include "DocsPictures.h"

#include <FL/Fl_PNG_Image.H>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <utility>
#include <vector>

namespace
{
// The lines of docs-pictures.txt: suite picture, committed copy (both file
// names). A list that cannot be read to its end, or names no picture, is an
// error: the check would pass on nothing.
std::vector<std::pair<std::string, std::string>> docsPictures(const std::string& listFile)
{
    std::vector<std::pair<std::string, std::string>> pictures;
    std::ifstream list(listFile);
    std::string line;
    while (std::getline(list, line))
    {
        std::istringstream words(line);
        std::string shot, committed;
        if (!(words >> shot >> committed) || shot[0] == '#')
            continue;
        pictures.emplace_back(shot, committed);
    }
    if (list.bad() || !list.eof())
        throw std::runtime_error("Cannot read the list of the README's and the manual's pictures " + listFile);
    if (pictures.empty())
        throw std::runtime_error("The list of the README's and the manual's pictures " + listFile +
                                 " names no picture (a suite picture and its committed copy on each line)");
    return pictures;
}

// Whether a suite picture comes from the picture or page set called name:
// "<name>.png", or "<name>-<digits>.png" for a rendered page.
bool comesFrom(const std::string& shot, const std::string& name)
{
    const std::string png = ".png";
    if (shot.size() <= png.size() || shot.compare(shot.size() - png.size(), png.size(), png) != 0)
        return false;
    const std::string stem = shot.substr(0, shot.size() - png.size());
    if (stem == name)
        return true;
    if (stem.size() <= name.size() + 1 || stem.compare(0, name.size() + 1, name + "-") != 0)
        return false;
    return std::all_of(stem.begin() + static_cast<long>(name.size()) + 1, stem.end(),
                       [](unsigned char c) { return std::isdigit(c) != 0; });
}

// The number of pixels that differ, or -1 when the pictures differ in size or
// one cannot be read.
long differingPixels(const std::string& one, const std::string& other)
{
    Fl_PNG_Image a(one.c_str());
    Fl_PNG_Image b(other.c_str());
    if (a.fail() || b.fail() || a.w() != b.w() || a.h() != b.h() || a.d() != b.d() || a.d() < 1)
        return -1;
    const unsigned char* pa = reinterpret_cast<const unsigned char*>(a.data()[0]);
    const unsigned char* pb = reinterpret_cast<const unsigned char*>(b.data()[0]);
    const int rowA = a.ld() ? a.ld() : a.w() * a.d();
    const int rowB = b.ld() ? b.ld() : b.w() * b.d();
    long differing = 0;
    for (int y = 0; y < a.h(); ++y)
        for (int x = 0; x < a.w(); ++x)
            if (std::memcmp(pa + y * rowA + x * a.d(), pb + y * rowB + x * b.d(), static_cast<size_t>(a.d())) != 0)
                ++differing;
    return differing;
}
} // namespace

namespace TestSupport
{
const std::string DOCS_PICTURES_LIST = std::string(ORVENTA_SOURCE_DIR) + "/scripts/images/docs-pictures.txt";

void expectDocsPicturesCurrent(const std::string& name, const std::string& list)
{
    std::vector<std::pair<std::string, std::string>> pictures;
    try
    {
        pictures = docsPictures(list);
    }
    catch (const std::runtime_error& e)
    {
        ADD_FAILURE() << e.what();
        return;
    }
    for (const auto& picture : pictures)
    {
        if (!comesFrom(picture.first, name))
            continue;
        const std::string drawn = std::string(ORVENTA_SCREENSHOT_DIR) + "/" + picture.first;
        const std::string committed = std::string(ORVENTA_SOURCE_DIR) + "/" + picture.second;
        const long differing = differingPixels(drawn, committed);
        EXPECT_EQ(differing, 0) << picture.second << " no longer shows what the suite draws in " << drawn
                                << (differing < 0 ? " (another size, or unreadable)" : " (pixels differ)")
                                << ": run scripts/images/docs-pictures.sh and rebuild";
    }
}
} // namespace TestSupport
