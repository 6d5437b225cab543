#pragma once
// The texts of the label files in the current language, for the code that
// tells values typed or read: a field's label, the names of a coded value's
// choices, the months, and the messages of the ranges' own label file.

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace LabelTexts
{
// The label file of the messages about values typed or loaded outside their
// range (ValueRanges.xml), which also names the values no editor shows and
// the fields every kind shares ("LABEL_TYPE", "LABEL_MANUFACTURER").
extern const char* const RANGES_FILE;

// The text of key in labelFile; the key itself when the label file or the
// key cannot be read. Each text is read once per language folder.
std::string of(const char* labelFile, const std::string& key);
// The text of key in the ranges' label file.
std::string ranges(const std::string& key);
// The pattern of key in the ranges' label file with its arguments in place
// (TextPattern::fill). When the label files cannot be read, the key and the
// arguments, so that such a message is never silent.
std::string rangesMessage(const std::string& key, const std::vector<std::string>& arguments);
// The same for the pattern of key in labelFile.
std::string message(const char* labelFile, const std::string& key, const std::vector<std::string>& arguments);
// notes as one text, each after the other, joined as the current language
// joins the parts of a list of notes ("a; b" in English, "a ; b" in French).
std::string joined(const std::vector<std::string>& notes);
// A fraction as a figure in percent, as the language writes it ("95 %" for
// 0.95), for a value that a file writes in percent.
std::string inPercent(double fraction);
// subject followed by its detail (a file, then why it could not be read), as
// the current language joins them: "a : b", the colon after a no-break
// space in French, so that it never begins a line.
std::string detailed(const std::string& subject, const std::string& detail);
// The name of a month (from 0), as the monthly series are told.
std::string monthName(std::size_t month);
// What compose makes of the label texts in language, when it is one of the
// program's languages, else in the current one; the program's language, and
// every screen's texts, are left as they are. For a message whose language a
// file names before the program takes it (a damaged preferences file).
std::string inLanguage(const std::string& language, const std::function<std::string()>& compose);
// Runs action while the label texts are those of language, as inLanguage
// composes: a message shown meanwhile is all in that language, the title of
// its window included.
void runInLanguage(const std::string& language, const std::function<void()>& action);
} // namespace LabelTexts
