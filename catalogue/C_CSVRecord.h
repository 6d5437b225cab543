#pragma once
// One record of the older ';'-separated product database, read field by field.
// A record is either a line of the file (its fields are the columns) or a
// column (its fields are the lines); the record readers of the kinds name
// fields only and let this class find the cell.
//
// Each cell is judged as it is read. A cell that is not a number, a count that
// is not a whole number or lies outside its range, a name missing from its
// list, or a cell the record lacks is noted in the editor's words (the
// object's name before the first note, the cell's label, the cell as the file
// holds it), and the reader goes on; finish() then refuses the record with
// every note, so that the record is set aside alone. A cell whose text goes on
// after its number ("40V") is read as its number and told in the same words
// (C_Findings::remarked), the record kept. The text of each number
// read is kept by the current C_Findings, if any (C_Findings::written), so
// that the load of the object tells a value outside its range as the cell
// writes it. An empty numeric cell is "not given" where the kind has one
// (the ...OrNotGiven readers), 0 elsewhere. A comma that may group thousands
// ("12,345", read as 12.345) and a cell that holds letters the program
// cannot write (a UTF-8 file's, kept as "?") are told as a cell read
// otherwise than written is, the record kept. A value that the file writes in
// percent is judged here, and told in percent with the value it gives.

#include "catalogue/ValueRanges.h"

#include <cmath>
#include <exception>
#include <set>
#include <string>
#include <vector>

class C_CSVFileParser;

class C_CSVRecord
{
public:
    // kindLabelFile: the label file of the editor of the record's kind, where
    // the cells' labels are found; nameField: the field that holds the
    // object's name, which the notes name.
    C_CSVRecord(const C_CSVFileParser& parser, int record, bool recordsAreColumns, const char* kindLabelFile,
                int nameField);

    // The cell's text as it stands ("" for a cell the record lacks, noted).
    std::string text(int field) const;
    // The cell read as a number (CSVNumericCell: spaces removed, a '.' or a
    // ',' between digits as the decimal mark) times scale, in the units the
    // model stores; what gives its label. An empty cell gives 0.
    double number(int field, const C_ValueField& what, double scale = 1.0) const;
    // The same, an empty cell giving the catalogue's "not given" (-1).
    double numberOrNotGiven(int field, const C_ValueField& what, double scale = 1.0) const;
    // A fraction that the file writes in percent where the editor shows it
    // as a fraction (95 for 0.95): read as numberOrNotGiven, and told with
    // its range in percent, in the file's own unit.
    double percentOrNotGiven(int field, const C_ValueField& what) const;
    // The three numbers of one cell "W x H x T" (a module's dimensions):
    // each number followed by one separator character, any, spaces around
    // it aside; each judged as a cell of its field, times scale. An empty cell
    // gives 0 for each; a thickness left empty after the height's separator
    // ("1640 x 992 x") is not given; a cell that does not give the width and
    // the height, and the thickness or its empty place, is noted.
    void dimensions(int field, const C_ValueField& width, const C_ValueField& height, const C_ValueField& thickness,
                    double scale, double& widthValue, double& heightValue, double& thicknessValue) const;
    // A count: a whole number that fits; an empty cell gives 0, or "not given".
    int count(int field, const C_ValueField& what) const;
    int countOrNotGiven(int field, const C_ValueField& what) const;
    // The code of the cell's name in a list: lookup(name), which throws for a
    // name its list does not hold; such a name is noted under the label of
    // labelKey (in the kind's label file), and gives 0, as a cell the record
    // lacks does.
    template <class Lookup>
    unsigned int listed(int field, const char* labelKey, Lookup lookup) const
    {
        std::string name;
        if (!cell(field, name))
            return 0;
        try
        {
            return lookup(name);
        }
        catch (const std::exception&)
        {
            noteNotListed(labelKey, name);
            return 0;
        }
    }

    // Whether a record holds nothing: every cell empty, blank or made of
    // separators alone, ';' or ',' (an empty line, a line of separators only,
    // whichever the spreadsheet wrote, an empty column).
    static bool isBlank(const C_CSVFileParser& parser, int record, bool recordsAreColumns);
    // Whether a record holds numbers as an object's record does, not the
    // texts of a heading: at least three of its cells, and at least half of
    // those not empty, are numbers alone.
    static bool holdsNumbers(const C_CSVFileParser& parser, int record, bool recordsAreColumns);
    // The separator that a file holds in place of ';': ',' when no line of
    // the file holds a ';' outside a quoted cell and one holds a ',' there
    // (lines of separators alone aside); '\0' otherwise.
    static char otherSeparator(const C_CSVFileParser& parser);

    // Refuses the record (C_ImplausibleValue) with every note, joined as the
    // language joins notes (LabelTexts::joined); when no cell was noted, hands
    // what it told of the record it keeps to the current C_Findings.
    void finish() const;

private:
    int line(int field) const;
    int column(int field) const;
    // The cell's text, or false when the record has no such cell (noted).
    bool cell(int field, std::string& text) const;
    // inPercent: the cell writes a fraction in percent (scale 0.01).
    double read(int field, const C_ValueField& what, double emptyValue, double scale, bool inPercent = false) const;
    // The number of a cell's text, the text left trimmed as the notes show it.
    double judge(std::string& text, const C_ValueField& what, double emptyValue, double scale,
                 bool inPercent = false) const;
    int readCount(int field, const C_ValueField& what, int emptyValue) const;
    // "<object>, <what>" for the first text of told (the notes or the
    // remarks), what alone after it.
    std::string owned(const std::string& what, const std::vector<std::string>& told) const;
    // "<object>, <label>" of a cell (the object named once a record), for a
    // note, or for a remark.
    std::string named(const char* labelFile, const char* labelKey, bool forRemark = false) const;
    std::string named(const C_ValueField& field, bool forRemark = false) const;
    // A note: the text of key in the ranges' label file, filled.
    void note(const char* key, const std::vector<std::string>& arguments) const;
    void noteNotListed(const char* labelKey, const std::string& name) const;
    // value: what the cell gives in the model's unit, when it is a number.
    void noteOutside(const C_ValueField& field, const std::string& cellText, bool inPercent,
                     double value = std::nan("")) const;

    const C_CSVFileParser& m_Parser;
    int m_Record;
    bool m_RecordsAreColumns;
    const char* m_KindLabelFile;
    std::string m_Owner;
    mutable std::vector<std::string> m_Notes;
    mutable std::vector<std::string> m_Remarks;
    mutable bool m_ShortNoted = false;
    // The fields whose lost characters were told.
    mutable std::set<int> m_LostTold;
};
