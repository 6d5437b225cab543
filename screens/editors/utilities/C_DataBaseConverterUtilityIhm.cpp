/*
 * Runs a window that converts a CSV file into objects of one kind. A single button drives it:
 * onChooseCsvFile asks for the file, convert checks that it can be read and starts the conversion
 * of the selected kind, and outcome turns the returned C_CSVConversion into one message. The
 * result travels by value and nothing of it is kept in the window between two conversions.
 */
#include "screens/editors/utilities/C_DataBaseConverterUtilityIhm.h"

#include "screens/generic/C_UserDialogs.h"

#include "catalogue/C_OrventaPreferences.h"
#include "catalogue/FileErrors.h"
#include "catalogue/TextPattern.h"
#include "foundation/C_CaracterSetConversions.h"
#include "foundation/C_ZarkelException.h"
#include "screens/editors/utilities/UtilityCategoryChoice.h"
#include "model/pv/C_Battery.h"
#include "model/pv/C_EconomicParameters.h"
#include "model/pv/C_HVConverter.h"
#include "model/pv/C_Inverter.h"
#include "model/pv/C_PVModule.h"
#include "model/pv/C_Regulator.h"
#include "model/solar/C_MeteoStation.h"

#include <FL/Fl.H>

#include <cerrno>
#include <fstream>
#include <memory>
#include <sys/stat.h>

namespace
{
// The order is that of the cases in convert, which receives the selected item number: index 1
// shows "LABEL_METEOSTATIONS" and case 1 converts C_MeteoStation. Both have to change together.
const char* const CATEGORY_KEYS[C_DataBaseConverterUtilityIhm::CATEGORY_COUNT] = {
    "LABEL_BATTERIES",  "LABEL_METEOSTATIONS", "LABEL_PVMODULES",          "LABEL_INVERTERS",
    "LABEL_REGULATORS", "LABEL_HVCONVERTERS",  "LABEL_ECONOMIC_PARAMETERS"};
} // namespace

C_DataBaseConverterUtilityIhm::C_DataBaseConverterUtilityIhm()
    : I_StringsLocalizer("DataBaseConverterUtilityIhm.xml"), C_Ihm(0, 0, 800, 70, nullptr), m_CategoryChoice(nullptr),
      m_ChooseFileButton(nullptr)
{
    begin();
    m_CategoryChoice = new Widget<Fl_Choice>(305, 20, 220, 25);
    m_CategoryChoice->align(FL_ALIGN_LEFT);
    m_ChooseFileButton = new Widget<Fl_Button>(530, 20, 180, 25);
    m_ChooseFileButton->box(FL_PLASTIC_UP_BOX);
    end();
    setCallBack(m_ChooseFileButton, &C_DataBaseConverterUtilityIhm::onChooseCsvFile);
    // The category list is filled in here, so the first item can be selected only afterwards.
    setLabels();
    m_CategoryChoice->value(0);
    centerOnScreen();
    show();
}

C_DataBaseConverterUtilityIhm::~C_DataBaseConverterUtilityIhm() = default;

void C_DataBaseConverterUtilityIhm::run()
{
    Fl::lock();
    Fl::visual(FL_DOUBLE | FL_INDEX);
    // Owned here and not by FLTK: onClose merely hides the window, which ends Fl::run(), and the
    // destruction follows at the end of this function.
    std::unique_ptr<C_DataBaseConverterUtilityIhm> window(new C_DataBaseConverterUtilityIhm());
    Fl::run();
}

void C_DataBaseConverterUtilityIhm::setLabels()
{
    m_Title = C_CaracterSetConversions::Latin1ToLocal(getString("LABEL_TITLE"));
    // The label is kept by pointer, so m_Title must outlive this call and be set again before each
    // new label.
    label(m_Title.c_str());
    m_CategoryChoice->setLabel(getString("LABEL_OBJECT_CATEGORY"));
    m_ChooseFileButton->setLabel(getString("LABEL_CHOOSE_FILE_BUTTON"));
    UtilityWindows::refillCategoryChoice(*m_CategoryChoice, CATEGORY_KEYS, *this);
}

void C_DataBaseConverterUtilityIhm::onClose()
{
    hide();
}

// Throws when the file cannot be read, and returns no value only for a category outside 0 to 6.
// The file is tested first, so an unreadable one is reported whatever the category.
std::optional<C_CSVConversion> C_DataBaseConverterUtilityIhm::convert(int category, const std::string& fileName)
{
    // A file that cannot be read is told in the user's words, as every load tells it.
    struct stat status;
    // Opening a directory for reading can succeed on POSIX systems, so the open test below would
    // let one through. When stat itself fails, nothing is thrown here and the open test finds the
    // cause.
    if (::stat(fileName.c_str(), &status) == 0 && S_ISDIR(status.st_mode))
        throw C_ZarkelException(FileErrors::notRead(fileName, FileErrors::systemCause(EISDIR)));
    // Cleared so that a value left by an earlier call, the stat above included, is not told as the
    // cause of this failure.
    errno = 0;
    if (!std::ifstream(fileName).is_open())
    {
        // The C++ standard does not promise that a failed stream open sets errno; a missing file
        // is then given as the cause.
        const int error = errno != 0 ? errno : ENOENT;
        throw C_ZarkelException(FileErrors::notRead(fileName, FileErrors::systemCause(error)));
    }
    // Records by columns (true) or lines, and the first record that holds an object.
    switch (category)
    {
    case 0: return C_GenericDatabaseObject<C_Battery>::convertCSVDatabase(fileName, true, 1);
    case 1: return C_GenericDatabaseObject<C_MeteoStation>::convertCSVDatabase(fileName, false, 3);
    case 2: return C_GenericDatabaseObject<C_PVModule>::convertCSVDatabase(fileName, false, 2);
    case 3: return C_GenericDatabaseObject<C_Inverter>::convertCSVDatabase(fileName, false, 1);
    case 4: return C_GenericDatabaseObject<C_Regulator>::convertCSVDatabase(fileName, true, 1);
    case 5: return C_GenericDatabaseObject<C_HVConverter>::convertCSVDatabase(fileName, true, 1);
    case 6: return C_GenericDatabaseObject<C_EconomicParameters>::convertCSVDatabase(fileName, true, 1);
    // Without a value onChooseCsvFile ends without a message.
    default: return std::nullopt;
    }
}

namespace
{
// Record numbers in order as runs: "3-5, 7, 9-10".
std::string runsOf(const std::vector<int>& records)
{
    // Expects ascending numbers. For 3, 4, 5, 7, 9, 10 the first pass moves last from index 0 to 2
    // and writes "3-5", the next starts at index 3 and writes ", 7", the third writes ", 9-10". A
    // repeated number would start a run of its own, and an empty list gives an empty text.
    std::string text;
    for (std::size_t i = 0; i < records.size();)
    {
        std::size_t last = i;
        while (last + 1 < records.size() && records[last + 1] == records[last] + 1)
            ++last;
        text += (text.empty() ? "" : ", ") + std::to_string(records[i]);
        if (last > i)
            text += "-" + std::to_string(records[last]);
        // The loop header has no increment: this step passes the whole run, at least one record,
        // so the loop always ends.
        i = last + 1;
    }
    return text;
}
} // namespace

std::string C_DataBaseConverterUtilityIhm::headings(int count, bool columns) const
{
    // The singular texts take no number and are returned as they are; every other count, zero
    // included, goes into the plural pattern.
    if (count == 1)
        return getString(columns ? "LABEL_HEADING_COLUMN" : "LABEL_HEADING_ROW");
    return TextPattern::fill(getString(columns ? "LABEL_HEADING_COLUMNS" : "LABEL_HEADING_ROWS"),
                             {std::to_string(count)});
}

// Builds the message in a fixed order: how the conversion ended, what was written, records read
// with a remark, records refused. The last two parts appear only when their lists hold something,
// each after a blank line.
std::string C_DataBaseConverterUtilityIhm::outcome(const C_CSVConversion& conversion, const std::string& fileName) const
{
    // The localized texts are Latin-1, as the conversion in setLabels shows, so a local file name
    // is converted before it is joined to them.
    const std::string file = C_CaracterSetConversions::LocalToLatin1(fileName);
    // The orientation is a parameter because each remark or refusal carries its own m_Column,
    // while the stop record uses the conversion's m_Columns.
    const auto record = [&](int number, bool column) {
        return TextPattern::fill(getString(column ? "LABEL_COLUMN" : "LABEL_ROW"), {std::to_string(number)});
    };
    using C_StopCause = C_CSVConversion::C_StopCause;
    const C_StopCause stop = conversion.m_StopCause;
    std::string message;
    if (stop != C_StopCause::NONE)
    {
        // The stop text is used as it stands unless the cause is lack of memory, which replaces
        // it, or a program fault, which sets it inside a localized pattern.
        std::string why = conversion.m_Stop;
        if (stop == C_StopCause::OUT_OF_MEMORY)
            why = getString("LABEL_OUT_OF_MEMORY");
        else if (stop == C_StopCause::FAULT)
            why = TextPattern::fill(getString("LABEL_PROGRAM_FAULT"), {conversion.m_Stop});
        message = getString("LABEL_CONVERSION_STOPPED") + "\n" + file + "\n" +
                  record(conversion.m_StopRecord, conversion.m_Columns) + " - " + why + "\n";
    }
    else if (conversion.m_Written > 0)
        message = getString("LABEL_CONVERSION_DONE") + "\n" + file + "\n";
    // Independent of the stop cause, since a stopped conversion may already have written objects.
    // Stopped after 3 objects, the message holds both the stop and the 3 written; ended normally
    // with none, it has no first part yet, so the branch below names the file itself.
    if (conversion.m_Written > 0)
    {
        // One object, one record: in the singular.
        const bool one = conversion.m_Written == 1;
        const char* const records = conversion.m_Columns ? (one ? "LABEL_COLUMN_WRITTEN" : "LABEL_COLUMNS_WRITTEN")
                                                         : (one ? "LABEL_ROW_WRITTEN" : "LABEL_ROWS_WRITTEN");
        message += TextPattern::fill(getString(one ? "LABEL_OBJECT_WRITTEN" : "LABEL_OBJECTS_WRITTEN"),
                                      {std::to_string(conversion.m_Written),
                                       C_CaracterSetConversions::LocalToLatin1(conversion.m_Folder)}) +
                   "\n" + TextPattern::fill(getString(records), {runsOf(conversion.m_WrittenRecords)});
    }
    else if (stop == C_StopCause::NONE)
        message += getString("LABEL_NOTHING_WRITTEN") + "\n" + file;
    else
        // The file and why the conversion stopped are told above it.
        message += getString("LABEL_NO_OBJECT_WRITTEN");
    if (!conversion.m_ReadAs.empty())
    {
        message += "\n\n" + getString("LABEL_RECORDS_READ_AS");
        for (const C_CSVConversion::C_ReadAs& readAs : conversion.m_ReadAs)
            message += "\n" + record(readAs.m_Record, readAs.m_Column) + " - " + readAs.m_Told;
    }
    if (!conversion.m_Refused.empty())
    {
        message += "\n\n" + getString("LABEL_RECORDS_REFUSED");
        for (const C_CSVConversion::C_Refused& refused : conversion.m_Refused)
        {
            // The heading case is tested last and wins over a missing name; its pattern takes the
            // refusal's own text and the wording of the heading count.
            std::string why = refused.m_NoName ? getString("LABEL_NO_NAME") : refused.m_Why;
            if (refused.m_Heading)
                why = TextPattern::fill(getString("LABEL_HEADING_HOLDS_OBJECT"),
                                        {refused.m_Why, headings(conversion.m_Headings, conversion.m_Columns)});
            message += "\n" + record(refused.m_Record, refused.m_Column) + " - " + why;
        }
    }
    return message;
}

void C_DataBaseConverterUtilityIhm::onChooseCsvFile()
{
    UserDialogs::runCommand([this] {
        C_FileChooserRequest request;
        request.m_Kind = C_FileChooserRequest::OPEN_FILE;
        request.m_Title = getString("LABEL_OPEN_CSV_FILE");
        request.m_Filter = getString("LABEL_CSV_FILE_NAME") + "\t*.csv";
        request.m_Directory = C_OrventaPreferences::getUserDataBasePath();
        const std::string fileName = UserDialogs::chooseFile(request);
        // An empty name means that no file was chosen, and the command ends silently.
        if (fileName.empty())
            return;
        const std::optional<C_CSVConversion> conversion = convert(m_CategoryChoice->value(), fileName);
        if (conversion)
            UserDialogs::alert(outcome(*conversion, fileName), getString("LABEL_OK"));
    });
}
