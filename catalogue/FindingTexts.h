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
} // namespace FindingTexts
