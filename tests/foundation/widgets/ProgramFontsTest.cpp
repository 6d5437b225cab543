// The fonts FLTK draws every text with, as start-up leaves them: each one is
// named by its DejaVu family (the faces the setup installs and the report
// embeds), never by a generic alias ("sans", "mono", "serif") that each
// machine resolves after its own preferences, and the face the X server's font
// library opens for it is that family, in the weight and slant asked for. So a
// machine that prefers Noto or Nimbus faces shows the same screens, with the
// same text widths and line heights, as the machine the pictures were drawn on.

#include <gtest/gtest.h>

#include <FL/Fl.H>
#include <FL/fl_draw.H>
#include <FL/x.H>
#include <X11/Xft/Xft.h>

#include <string>

// The face the last fl_font opened (FLTK built with Xft); FLTK exports it,
// its header declares it for FLTK's own sources only.
extern void* fl_xftfont;

namespace
{
struct Face
{
    Fl_Font font;
    const char* fontName;
    const char* family;
    bool bold;
    bool italic;
};

// Every face of FLTK's table that draws text in a Latin alphabet.
const Face FACES[] = {
    {FL_HELVETICA, "FL_HELVETICA", "DejaVu Sans", false, false},
    {FL_HELVETICA_BOLD, "FL_HELVETICA_BOLD", "DejaVu Sans", true, false},
    {FL_HELVETICA_ITALIC, "FL_HELVETICA_ITALIC", "DejaVu Sans", false, true},
    {FL_HELVETICA_BOLD_ITALIC, "FL_HELVETICA_BOLD_ITALIC", "DejaVu Sans", true, true},
    {FL_COURIER, "FL_COURIER", "DejaVu Sans Mono", false, false},
    {FL_COURIER_BOLD, "FL_COURIER_BOLD", "DejaVu Sans Mono", true, false},
    {FL_COURIER_ITALIC, "FL_COURIER_ITALIC", "DejaVu Sans Mono", false, true},
    {FL_COURIER_BOLD_ITALIC, "FL_COURIER_BOLD_ITALIC", "DejaVu Sans Mono", true, true},
    {FL_TIMES, "FL_TIMES", "DejaVu Serif", false, false},
    {FL_TIMES_BOLD, "FL_TIMES_BOLD", "DejaVu Serif", true, false},
    {FL_TIMES_ITALIC, "FL_TIMES_ITALIC", "DejaVu Serif", false, true},
    {FL_TIMES_BOLD_ITALIC, "FL_TIMES_BOLD_ITALIC", "DejaVu Serif", true, true},
    {FL_SCREEN, "FL_SCREEN", "DejaVu Sans Mono", false, false},
    {FL_SCREEN_BOLD, "FL_SCREEN_BOLD", "DejaVu Sans Mono", true, false},
};

std::string openedFamily(const XftFont& opened)
{
    FcChar8* family = nullptr;
    if (FcPatternGetString(opened.pattern, FC_FAMILY, 0, &family) != FcResultMatch)
        return std::string();
    return reinterpret_cast<const char*>(family);
}

int openedInteger(const XftFont& opened, const char* property)
{
    int value = -1;
    FcPatternGetInteger(opened.pattern, property, 0, &value);
    return value;
}
} // namespace

TEST(ProgramFonts, EveryFaceIsNamedByItsDejaVuFamilyAndOpensIt)
{
    fl_open_display();
    for (const Face& face : FACES)
    {
        SCOPED_TRACE(face.fontName);
        int attributes = -1;
        const std::string name = Fl::get_font_name(face.font, &attributes);
        // FLTK's name: the family, then " bold" and " italic" for the style.
        EXPECT_EQ(name, std::string(face.family) + (face.bold ? " bold" : "") + (face.italic ? " italic" : ""));
        EXPECT_EQ(attributes, (face.bold ? FL_BOLD : 0) | (face.italic ? FL_ITALIC : 0));

        fl_font(face.font, 14);
        const XftFont* opened = static_cast<const XftFont*>(fl_xftfont);
        ASSERT_NE(opened, nullptr);
        EXPECT_EQ(openedFamily(*opened), face.family);
        const int weight = openedInteger(*opened, FC_WEIGHT);
        EXPECT_EQ(weight >= FC_WEIGHT_BOLD, face.bold) << "weight " << weight;
        const int slant = openedInteger(*opened, FC_SLANT);
        EXPECT_EQ(slant != FC_SLANT_ROMAN, face.italic) << "slant " << slant;
    }
}
