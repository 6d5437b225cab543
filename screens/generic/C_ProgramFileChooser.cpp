#include "screens/generic/C_ProgramFileChooser.h"

#include "catalogue/LabelTexts.h"
#include "foundation/C_CaracterSetConversions.h"
#include "screens/generic/ProgramWindowGroup.h"

#include <FL/Fl.H>
#include <FL/Fl_File_Chooser.H>
#include <FL/Fl_File_Input.H>
#include <FL/fl_ask.H>
#include <FL/fl_draw.H>

#include <array>
#include <sstream>

const char* const C_ProgramFileChooser::LABEL_FILE = "FileChooser.xml";

namespace
{
// The chooser's words, in the system's character set. FLTK keeps pointers
// to them (its chooser's texts are class-wide, its questions' buttons global
// texts), so they live as long as the program; they are set anew before each
// chooser, in the language of the moment.
enum Word
{
    OK,
    CANCEL,
    CLOSE,
    SAVE,
    SHOW,
    ALL_FILES,
    CUSTOM_FILTER,
    EXISTING_FILE,
    FAVORITES,
    ADD_FAVORITES,
    MANAGE_FAVORITES,
    FILESYSTEMS,
    FILENAME,
    NEW_DIRECTORY,
    NEW_DIRECTORY_TOOLTIP,
    PREVIEW,
    HIDDEN,
    WORD_COUNT
};

const char* const WORD_KEYS[WORD_COUNT] = {
    "LABEL_FILE_CHOOSER_OK",
    "LABEL_FILE_CHOOSER_CANCEL",
    "LABEL_FILE_CHOOSER_CLOSE",
    "LABEL_FILE_CHOOSER_SAVE",
    "LABEL_FILE_CHOOSER_SHOW",
    "LABEL_FILE_CHOOSER_ALL_FILES",
    "LABEL_FILE_CHOOSER_CUSTOM_FILTER",
    "LABEL_FILE_CHOOSER_EXISTING_FILE",
    "LABEL_FILE_CHOOSER_FAVORITES",
    "LABEL_FILE_CHOOSER_ADD_FAVORITES",
    "LABEL_FILE_CHOOSER_MANAGE_FAVORITES",
    "LABEL_FILE_CHOOSER_FILESYSTEMS",
    "LABEL_FILE_CHOOSER_FILENAME",
    "LABEL_FILE_CHOOSER_NEW_DIRECTORY",
    "LABEL_FILE_CHOOSER_NEW_DIRECTORY_TOOLTIP",
    "LABEL_FILE_CHOOSER_PREVIEW",
    "LABEL_FILE_CHOOSER_HIDDEN",
};

std::array<std::string, WORD_COUNT>& words()
{
    static std::array<std::string, WORD_COUNT> texts;
    return texts;
}

const char* word(Word which) { return words()[which].c_str(); }

// Reads the words of the current language and hands them to FLTK's chooser
// and to the questions it asks itself (a new folder's name, a file that does
// not exist).
void takeWords()
{
    for (int i = 0; i < WORD_COUNT; ++i)
        words()[i] = C_CaracterSetConversions::Latin1ToLocal(LabelTexts::of(C_ProgramFileChooser::LABEL_FILE,
                                                                             WORD_KEYS[i]));
    fl_ok = word(OK);
    fl_cancel = word(CANCEL);
    fl_close = word(CLOSE);
    Fl_File_Chooser::save_label = word(SAVE);
    Fl_File_Chooser::show_label = word(SHOW);
    Fl_File_Chooser::all_files_label = word(ALL_FILES);
    Fl_File_Chooser::custom_filter_label = word(CUSTOM_FILTER);
    Fl_File_Chooser::existing_file_label = word(EXISTING_FILE);
    Fl_File_Chooser::favorites_label = word(FAVORITES);
    Fl_File_Chooser::add_favorites_label = word(ADD_FAVORITES);
    Fl_File_Chooser::manage_favorites_label = word(MANAGE_FAVORITES);
    Fl_File_Chooser::filesystems_label = word(FILESYSTEMS);
    Fl_File_Chooser::filename_label = word(FILENAME);
    Fl_File_Chooser::new_directory_label = word(NEW_DIRECTORY);
    Fl_File_Chooser::new_directory_tooltip = word(NEW_DIRECTORY_TOOLTIP);
    Fl_File_Chooser::preview_label = word(PREVIEW);
    Fl_File_Chooser::hidden_label = word(HIDDEN);
}

int chooserType(C_FileChooserRequest::Kind kind)
{
    switch (kind)
    {
    case C_FileChooserRequest::OPEN_MULTIPLE_FILES: return Fl_File_Chooser::MULTI;
    case C_FileChooserRequest::SAVE_FILE: return Fl_File_Chooser::CREATE;
    // A folder to choose may be a new one.
    case C_FileChooserRequest::DIRECTORY: return Fl_File_Chooser::DIRECTORY | Fl_File_Chooser::CREATE;
    case C_FileChooserRequest::OPEN_FILE: break;
    }
    return Fl_File_Chooser::SINGLE;
}

// Moves the left edge of each widget whose label stands on its left to the
// right of that label, when the label is wider than the room FLTK's layout
// leaves it (a word longer in the program's language than in FLTK's).
void makeRoomForLabels(Fl_Group& group)
{
    const int margin = 5;
    for (int i = 0; i < group.children(); ++i)
    {
        Fl_Widget& widget = *group.child(i);
        if (Fl_Group* inner = widget.as_group())
            makeRoomForLabels(*inner);
        const Fl_Align align = widget.align();
        if (widget.label() == nullptr || (align & FL_ALIGN_INSIDE) != 0 || (align & FL_ALIGN_LEFT) == 0 ||
            (align & (FL_ALIGN_TOP | FL_ALIGN_BOTTOM)) != 0)
            continue;
        fl_font(widget.labelfont(), widget.labelsize());
        const int groupX = group.as_window() != nullptr ? 0 : group.x();
        const int left = groupX + margin + static_cast<int>(fl_width(widget.label())) + margin;
        if (widget.x() < left)
            widget.resize(left, widget.y(), widget.w() - (left - widget.x()), widget.h());
    }
}

// The chooser's name field, found in its window.
Fl_File_Input* nameField(Fl_Group& group)
{
    for (int i = 0; i < group.children(); ++i)
    {
        if (auto* input = dynamic_cast<Fl_File_Input*>(group.child(i)))
            return input;
        if (Fl_Group* inner = group.child(i)->as_group())
            if (Fl_File_Input* input = nameField(*inner))
                return input;
    }
    return nullptr;
}

// FLTK's chooser makes a name typed alone absolute from the program's working
// folder, not from the folder it shows, at each key typed. The name field's
// callback first puts the folder shown before such a name, the cursor and the
// selection kept on the name, then hands the field to the chooser's own
// callback: what is typed stays in the folder shown.
struct C_NameInFolder
{
    Fl_File_Chooser* m_Chooser;
    Fl_Callback* m_ChoosersCallback;
    void* m_ChoosersData;

    static void onName(Fl_Widget* widget, void* data)
    {
        const C_NameInFolder& self = *static_cast<const C_NameInFolder*>(data);
        auto& field = *static_cast<Fl_File_Input*>(widget);
        const char* name = field.value();
        const char* folder = self.m_Chooser->directory();
        // "~" and "$" names are the chooser's own to expand.
        if (name != nullptr && *name != '\0' && *name != '/' && *name != '~' && *name != '$' && folder != nullptr &&
            *folder != '\0')
        {
            const std::string typed = name;
            const std::string inFolder = C_ProgramFileChooser::startValue(folder, typed);
            const int added = static_cast<int>(inFolder.size() - typed.size());
            const int position = field.position() + added;
            const int mark = field.mark() + added;
            field.value(inFolder.c_str());
            field.position(position, mark);
        }
        self.m_ChoosersCallback(widget, self.m_ChoosersData);
    }
};
} // namespace

std::string C_ProgramFileChooser::chooserFilter(const std::string& filter)
{
    std::string result;
    std::istringstream lines(filter);
    std::string line;
    while (std::getline(lines, line))
    {
        if (line.empty())
            continue;
        const std::size_t tab = line.find('\t');
        std::string entry = line;
        if (tab != std::string::npos)
        {
            std::string description = line.substr(0, tab);
            while (!description.empty() && description.back() == ' ')
                description.pop_back();
            const std::string pattern = line.substr(tab + 1);
            entry = description.empty() ? pattern : description + " (" + pattern + ")";
        }
        if (!result.empty())
            result += '\t';
        result += entry;
    }
    return result;
}

std::string C_ProgramFileChooser::startValue(const std::string& directory, const std::string& presetFile)
{
    if (directory.empty() || presetFile.empty())
        return directory.empty() ? presetFile : directory;
    return directory.back() == '/' ? directory + presetFile : directory + "/" + presetFile;
}

std::vector<std::string> C_ProgramFileChooser::show(const C_ChooserCall& call)
{
    takeWords();
    const std::string filter = chooserFilter(call.m_Filter);
    Fl_File_Chooser chooser(call.m_Directory.empty() ? nullptr : call.m_Directory.c_str(),
                            filter.empty() ? nullptr : filter.c_str(), chooserType(call.m_Kind),
                            call.m_Title.c_str());
    chooser.preview(0);
    Fl_Window& window = *chooser.previewButton->window();
    makeRoomForLabels(window);
    Fl_File_Input* const name = nameField(window);
    C_NameInFolder nameInFolder{&chooser, name->callback(), name->user_data()};
    name->callback(&C_NameInFolder::onName, &nameInFolder);
    if (call.m_Kind == C_FileChooserRequest::SAVE_FILE)
        chooser.ok_label(word(SAVE));
    // A file to write starts on the name proposed, a folder to choose on the
    // start folder itself, so that OK takes it as it is.
    const bool startsOnAName = call.m_Kind == C_FileChooserRequest::SAVE_FILE ||
                               call.m_Kind == C_FileChooserRequest::DIRECTORY;
    const std::string start = startValue(call.m_Directory, call.m_PresetFile);
    if (startsOnAName && !start.empty())
        chooser.value(start.c_str());

    // The chooser's window is modal, and stands above every window of the
    // program while it is shown.
    chooser.show();
    ProgramWindowGroup::standAboveAll(window);
    while (chooser.shown())
        Fl::wait();

    std::vector<std::string> paths;
    for (int i = 1; i <= chooser.count(); ++i)
    {
        const char* path = chooser.value(i);
        // A name the field holds alone is in the folder the chooser shows.
        if (path != nullptr && *path != '\0')
            paths.push_back(*path == '/' || chooser.directory() == nullptr ? std::string(path)
                                                                           : startValue(chooser.directory(), path));
    }
    return paths;
}
