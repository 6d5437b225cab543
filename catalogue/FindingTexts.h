#pragma once
// The words in which the loads tell what they found in a file: each value in
// its editor's words, its label in the current language and its figures in
// the editor's unit, and the message of a whole file.

#include "catalogue/C_Findings.h"

#include <string>
#include <vector>

namespace FindingTexts
{
// One finding: "Tilt (deg): 95 lies outside 0 to 90; 90 is taken." (withKept
// false: without what is taken).
std::string describe(const LoadedValues::C_Finding& finding, bool withKept = true);
// The findings of the one object named name, as one text: the object named
// once, before the first, then each finding without its value taken, joined
// as the language joins notes ("" when there are none).
std::string objectNote(const std::string& name, const std::vector<LoadedValues::C_Finding>& findings);
// The message of a file read with findings ("" when there are none): the
// file, then each value taken otherwise than the file holds it and each
// object set aside, then the characters it holds that the system's texts
// cannot hold, with the texts that hold them as they are kept.
std::string fileNote(const std::string& fileName, const LoadedValues::C_Findings& findings);

// While it lives, the files this thread reads are written at once into a
// bundle (the bundle generator): the note of the characters a file holds that
// the texts cannot keep says that the bundle holds "?" in their place, where
// the note of a file read otherwise says what saving the object writes.
class C_ReadIntoBundle
{
public:
    C_ReadIntoBundle();
    ~C_ReadIntoBundle();
    C_ReadIntoBundle(const C_ReadIntoBundle&) = delete;
    C_ReadIntoBundle& operator=(const C_ReadIntoBundle&) = delete;

private:
    bool m_Outer; // a scope of this thread lived before this one
};
} // namespace FindingTexts
