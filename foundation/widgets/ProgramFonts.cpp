#include "foundation/widgets/ProgramFonts.h"

#include <FL/Fl.H>

namespace
{
struct NamedFont
{
    Fl_Font font;
    // FLTK's name of a face (built with Xft): one character for the style
    // (' ' regular, 'B' bold, 'I' italic, 'P' bold italic), then the family.
    // FLTK keeps the pointer, so the names are static.
    const char* name;
};

constexpr NamedFont PROGRAM_FONTS[] = {
    {FL_HELVETICA, " DejaVu Sans"},
    {FL_HELVETICA_BOLD, "BDejaVu Sans"},
    {FL_HELVETICA_ITALIC, "IDejaVu Sans"},
    {FL_HELVETICA_BOLD_ITALIC, "PDejaVu Sans"},
    {FL_COURIER, " DejaVu Sans Mono"},
    {FL_COURIER_BOLD, "BDejaVu Sans Mono"},
    {FL_COURIER_ITALIC, "IDejaVu Sans Mono"},
    {FL_COURIER_BOLD_ITALIC, "PDejaVu Sans Mono"},
    {FL_TIMES, " DejaVu Serif"},
    {FL_TIMES_BOLD, "BDejaVu Serif"},
    {FL_TIMES_ITALIC, "IDejaVu Serif"},
    {FL_TIMES_BOLD_ITALIC, "PDejaVu Serif"},
    {FL_SCREEN, " DejaVu Sans Mono"},
    {FL_SCREEN_BOLD, "BDejaVu Sans Mono"},
};
} // namespace

void init_program_fonts()
{
    for (const NamedFont& named : PROGRAM_FONTS)
        Fl::set_font(named.font, named.name);
}
