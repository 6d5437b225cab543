#pragma once
// The database converter: a stand-alone window that turns an older catalogue
// database, one ';'-separated CSV file per kind, into object files of the
// user database. The user picks the kind and the file; the kind's own CSV
// conversion writes every object that loads back into the kind's folder. The
// outcome is shown to the user: the objects written, the folder and the records
// they come from, each record written with a cell read otherwise than written
// ("40V" as 40, "12,345" as 12.345), then each record set aside with why; on
// a save failure the conversion stops, and the objects of the earlier records
// stay saved. A heading that holds an object is told with the records set
// aside; counts of one are told in the singular.

#include "screens/generic/ProgramWidgets.h"

#include "foundation/I_StringsLocalizer.h"
#include "foundation/widgets/C_Ihm.h"

#include "catalogue/C_GenericDatabaseObject.h"

#include <optional>
#include <string>

class C_DataBaseConverterUtilityIhm : public I_StringsLocalizer, public C_Ihm
{
public:
    static constexpr int CATEGORY_COUNT = 7;

    C_DataBaseConverterUtilityIhm();
    ~C_DataBaseConverterUtilityIhm() override;

    // Shows one window and runs FLTK's loop until it is closed.
    static void run();

    void setLabels() override;
    void onClose() override;
    void update() override {}

    void onChooseCsvFile();

    // Converts fileName as a database of the category item (0 to 6): what was
    // written and the records refused; nothing for any other item. A file
    // that cannot be read (or whose cells another separator than ';' divides)
    // throws, its path and the cause in the user's words.
    static std::optional<C_CSVConversion> convert(int category, const std::string& fileName);
    // The answer to the user: "converted" (or where it stopped, and why), the
    // count of objects written with their folder and the records they come
    // from (only when some were), each record written with a cell read
    // otherwise than written, then each record set aside with why (a heading
    // that holds an object among them), every record numbered as the
    // spreadsheet shows it.
    std::string outcome(const C_CSVConversion& conversion, const std::string& fileName) const;
    // The headings that a file of the kind begins with: "2 heading rows",
    // "one heading column".
    std::string headings(int count, bool columns) const;

    Widget<Fl_Choice>* m_CategoryChoice;
    Widget<Fl_Button>* m_ChooseFileButton;

private:
    std::string m_Title; // the window title as FLTK shows it
};
