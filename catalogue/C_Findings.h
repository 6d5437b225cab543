#pragma once
// What the loads of a file find in it: the values they took otherwise than
// the file holds them (C_Bounds), the objects of a bundle they set aside, and
// the characters that the system's texts cannot hold (LostCharacters).
// A reader of files (CatalogueFiles::readFile) opens a C_Findings around each
// file it reads, then tells them (FindingTexts::fileNote).

#include "catalogue/ValueRanges.h"
#include "foundation/LostCharacters.h"
#include "foundation/WrittenNumbers.h"

#include <cstddef>
#include <string>
#include <vector>

namespace LoadedValues
{
// A value that a load found not a number or outside its range.
struct C_Finding
{
    const C_ValueField* m_Field;
    // The label file of the editor that shows it.
    const char* m_LabelFile;
    // The object that holds it ("" for a value of the project itself).
    std::string m_Owner;
    // As read, then as kept, in the units the model stores.
    double m_Read;
    double m_Kept;
    // The range it was held to (the field's, or a limit of the object itself).
    C_ValueRange m_Range;
    // A coded value its table lacks (C_Bounds::unknownCode), or a value that
    // the object's other values rule out: told as it is, and the object
    // cannot be kept: a bundle sets it aside, the read of any other file
    // refuses the file, naming the value.
    std::string m_Told = std::string();
    bool m_Refuses = false;
    // A value that is not a number, taken as not given.
    bool m_KeptNotGiven = false;
    // A direction beyond the turn of its range, kept as the same direction
    // within it.
    bool m_SameDirection = false;
    // A direction too far beyond the turn of its range to name one
    // (Directions::isDirection), kept as a value that has no direction.
    bool m_NotADirection = false;
    // The value as the file writes it, where its reader kept the text (a cell
    // of a CSV database, "1e9"): told in place of m_Read.
    std::string m_Written = std::string();
    // A text file holds, where the number should be, m_Written, a text that
    // is no number ("abc", "344,95", nothing): told as the file writes it.
    bool m_WrittenNotANumber = false;
    // ... where a whole number (a count) should be: told as no whole number.
    bool m_WrittenNotWhole = false;
    // A number with decimals (m_Read) where a count should be: told as no
    // whole number, as the editor tells it.
    bool m_NotWhole = false;
    // The file writes it in percent where the editor shows a fraction (a
    // battery's efficiency, 95 for 0.95): its range is told in percent too.
    bool m_WrittenInPercent = false;
};

// A number as its reader found it written in the file: the field it was read
// for, the value it gave (in the units the model stores) and its text.
struct C_WrittenValue
{
    const C_ValueField* m_Field;
    double m_Value;
    std::string m_Text;
    // Written in percent, for a field that the editor shows as a fraction.
    bool m_InPercent = false;
};

// An object of a bundle set aside for what its load found.
struct C_SetAside
{
    std::string m_Name;
    std::vector<C_Finding> m_Findings;
};

// What the loads find while it lives. Scopes nest; the innermost one of the
// thread collects.
class C_Findings
{
public:
    C_Findings();
    ~C_Findings();
    C_Findings(const C_Findings&) = delete;
    C_Findings& operator=(const C_Findings&) = delete;

    // The innermost scope of this thread, or nullptr.
    static C_Findings* current();

    bool empty() const { return m_Bounded.empty() && m_SetAside.empty() && m_LostCharacters.empty(); }
    // The findings that refuse the file (an unknown code), one a line ("" when
    // none).
    std::string refusals() const;
    // For a reader of many objects (a bundle): the mark before an object is
    // read, then whether it was set aside, its findings since the mark
    // becoming those of the object named name.
    static std::size_t mark();
    static bool setAsideSince(std::size_t mark, const std::string& name);
    // For an object that holds others (a field its equipment): the findings
    // since the mark are told as parts of the object named owner.
    static void nameSince(std::size_t mark, const std::string& owner);
    // For a reader that keeps the text of the numbers it reads (a CSV
    // record): value, read for field, is written text in the file. Kept by the
    // current scope, if any.
    static void written(const C_ValueField& field, double value, const std::string& text, bool inPercent = false);
    // For a reader of records (a CSV record): what it took otherwise than
    // written and tells without refusing the record (a cell "40V" read as
    // 40), one text a record. Kept by the current scope, if any.
    static void remarked(const std::string& text);
    // Gives each of findings the text of its value as the file writes it,
    // where this scope keeps it (the first text written for its field and
    // value).
    void markWritten(std::vector<C_Finding>& findings) const;

    // Values taken otherwise than the file holds them.
    std::vector<C_Finding> m_Bounded;
    // Objects of a bundle left out, with what put them aside.
    std::vector<C_SetAside> m_SetAside;
    // Numbers as the file writes them, where the reader kept their text.
    std::vector<C_WrittenValue> m_Written;
    // What the readers of records told of the records they took.
    std::vector<std::string> m_Remarks;
    // The characters of the file that the system's texts cannot hold, each
    // kept as "?", and the texts that hold them.
    const LostCharacters::C_Scope& lostCharacters() const { return m_LostCharacters; }

private:
    C_Findings* m_Previous;
    // The numbers that the file read writes with an exponent, kept as
    // written while the findings are collected (C_Bounds quotes them so).
    WrittenNumbers::C_Scope m_WrittenNumbers;
    LostCharacters::C_Scope m_LostCharacters;
};
} // namespace LoadedValues
