// Build-time tool: lays out the user manual (a UTF-8 text of our own) as the
// PDF that the program's Help command opens, with libharu.
//
// Source lines:
//   "# text"            the title of the manual (first page)
//   "## text"           a section title
//   "![file.png] text"  a picture of the pictures folder, scaled to the text
//                       width, with its caption below
//   "- text"            an item of a list
//   empty line          ends a paragraph
//   any other line      text of the current paragraph
//
// Usage: UserManualGenerator <manual.txt> <pictures folder> <output.pdf>

#include "foundation/C_CaracterSetConversions.h"

#include <hpdf.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{
// Turns the marked-up manual text into a paginated A4 PDF. generate reads the source line by line,
// gathers plain lines into a paragraph and hands each finished block to a ManualWriter, which
// draws it at once below the previous one. The blocks share one cursor, m_Y, which moves down the
// current page; a block that finds too little room above the bottom margin opens a new page first.
// The output file is written only after the last block.
constexpr float PAGE_MARGIN = 56.0f;
constexpr float BODY_SIZE = 10.5f;
// Line height as a multiple of the font size: body text advances 10.5 * 1.35 = 14.175 points per
// line.
constexpr float LINE_GAP = 1.35f;

// libharu calls this from its C code, which cannot pass an exception on:
// the tool ends at once, without writing the manual.
void onError(HPDF_STATUS error, HPDF_STATUS detail, void*)
{
    std::cerr << "UserManualGenerator: libharu error 0x" << std::hex << error << ", detail " << std::dec << detail
              << "\n";
    std::exit(1);
}

class ManualWriter
{
public:
    explicit ManualWriter(const std::string& picturesFolder) : m_Pictures(picturesFolder)
    {
        // With this handler a failing libharu call ends the program, so the calls below, loading a
        // picture included, need no check of their result.
        m_Pdf = HPDF_New(onError, nullptr);
        if (!m_Pdf)
            throw std::runtime_error("cannot create the PDF document");
        HPDF_SetCompressionMode(m_Pdf, HPDF_COMP_ALL);
        m_Regular = HPDF_GetFont(m_Pdf, "Helvetica", "WinAnsiEncoding");
        m_Bold = HPDF_GetFont(m_Pdf, "Helvetica-Bold", "WinAnsiEncoding");
        HPDF_SetInfoAttr(m_Pdf, HPDF_INFO_CREATOR, "Orventa");
        // Comes after the fonts are fetched, because newPage prints the page number in m_Regular.
        newPage();
    }
    // Frees the document with its pages, fonts and images; a copy of the writer would free it
    // twice, hence the deleted copy operations.
    ~ManualWriter() { HPDF_Free(m_Pdf); }
    ManualWriter(const ManualWriter&) = delete;
    ManualWriter& operator=(const ManualWriter&) = delete;

    void title(const std::string& text)
    {
        HPDF_SetInfoAttr(m_Pdf, HPDF_INFO_TITLE, text.c_str());
        m_Y -= 40.0f;
        lines(text, m_Bold, 22.0f, 0.0f);
        m_Y -= 14.0f;
    }

    void section(const std::string& text)
    {
        // Of the 80 points asked for, 10 go to the gap above and 18.9 to each heading line, so up
        // to three lines stay on this page and keep the blue, which newPage would reset to black.
        // After a one-line heading 47 points remain, room for three lines of body text.
        if (m_Y - 80.0f < PAGE_MARGIN)
            newPage();
        m_Y -= 10.0f;
        HPDF_Page_SetRGBFill(m_Page, 0.10f, 0.32f, 0.55f);
        lines(text, m_Bold, 14.0f, 0.0f);
        HPDF_Page_SetRGBFill(m_Page, 0.0f, 0.0f, 0.0f);
        m_Y -= 4.0f;
    }

    void paragraph(const std::string& text)
    {
        lines(text, m_Regular, BODY_SIZE, 0.0f);
        m_Y -= BODY_SIZE * 0.6f;
    }

    void item(const std::string& text)
    {
        // Same test as in lines, made before the bullet is drawn: otherwise the bullet could stay
        // at the foot of one page and its text open the next.
        if (m_Y - BODY_SIZE * LINE_GAP < PAGE_MARGIN)
            newPage();
        // 0x95 is the bullet in Windows-1252, the encoding the fonts were fetched with.
        textAt(PAGE_MARGIN + 6.0f, m_Y - BODY_SIZE, "\x95", m_Regular, BODY_SIZE);
        lines(text, m_Regular, BODY_SIZE, 18.0f);
        m_Y -= BODY_SIZE * 0.25f;
    }

    void picture(const std::string& file, const std::string& caption)
    {
        const std::string path = m_Pictures + "/" + file;
        HPDF_Image image = HPDF_LoadPngImageFromFile(m_Pdf, path.c_str());
        const float width = static_cast<float>(HPDF_Image_GetWidth(image));
        const float height = static_cast<float>(HPDF_Image_GetHeight(image));
        // Shown at 0.75 point per pixel, at most the text width: 600 pixels give 450 points, while
        // 1200 would give 900 and are held to about 483.
        float shownWidth = std::min(textWidth(), width * 0.75f);
        float shownHeight = height * shownWidth / width;
        // On A4 about 690 points. With the 30 asked for below this makes 720, under the 730
        // between the margins, so a new page has room for the tallest picture.
        const float maxHeight = HPDF_Page_GetHeight(m_Page) - 2.0f * PAGE_MARGIN - 40.0f;
        if (shownHeight > maxHeight)
        {
            shownWidth *= maxHeight / shownHeight;
            shownHeight = maxHeight;
        }
        // The 30 points cover the two gaps of 4 and leave 22 for the caption, whose line takes
        // 12.15.
        if (m_Y - shownHeight - 30.0f < PAGE_MARGIN)
            newPage();
        const float x = PAGE_MARGIN + (textWidth() - shownWidth) / 2.0f;
        m_Y -= 4.0f;
        // PDF coordinates grow upwards and an image is placed by its lower left corner, hence m_Y
        // - shownHeight.
        HPDF_Page_DrawImage(m_Page, image, x, m_Y - shownHeight, shownWidth, shownHeight);
        HPDF_Page_SetRGBStroke(m_Page, 0.6f, 0.6f, 0.6f);
        HPDF_Page_SetLineWidth(m_Page, 0.5f);
        HPDF_Page_Rectangle(m_Page, x, m_Y - shownHeight, shownWidth, shownHeight);
        HPDF_Page_Stroke(m_Page);
        m_Y -= shownHeight + 4.0f;
        HPDF_Page_SetRGBFill(m_Page, 0.3f, 0.3f, 0.3f);
        lines(caption, m_Regular, 9.0f, 0.0f);
        HPDF_Page_SetRGBFill(m_Page, 0.0f, 0.0f, 0.0f);
        m_Y -= 8.0f;
    }

    void save(const std::string& fileName) { HPDF_SaveToFile(m_Pdf, fileName.c_str()); }

private:
    float textWidth() const { return HPDF_Page_GetWidth(m_Page) - 2.0f * PAGE_MARGIN; }

    // Resets the cursor to the top margin and leaves the fill colour black, whatever it was on the
    // page before.
    void newPage()
    {
        m_Page = HPDF_AddPage(m_Pdf);
        HPDF_Page_SetSize(m_Page, HPDF_PAGE_SIZE_A4, HPDF_PAGE_PORTRAIT);
        m_Y = HPDF_Page_GetHeight(m_Page) - PAGE_MARGIN;
        ++m_PageNumber;
        const std::string number = std::to_string(m_PageNumber);
        HPDF_Page_SetRGBFill(m_Page, 0.4f, 0.4f, 0.4f);
        // Drawn with textAt, inside the bottom margin, so the cursor does not move.
        textAt(HPDF_Page_GetWidth(m_Page) / 2.0f - 4.0f, PAGE_MARGIN / 2.0f, number, m_Regular, 9.0f);
        HPDF_Page_SetRGBFill(m_Page, 0.0f, 0.0f, 0.0f);
    }

    void textAt(float x, float y, const std::string& text, HPDF_Font font, float size)
    {
        HPDF_Page_BeginText(m_Page);
        HPDF_Page_SetFontAndSize(m_Page, font, size);
        HPDF_Page_TextOut(m_Page, x, y, text.c_str());
        HPDF_Page_EndText(m_Page);
    }

    // Writes the text (Windows-1252) in lines that fit the text width, word by word.
    void lines(const std::string& text, HPDF_Font font, float size, float indent)
    {
        HPDF_Page_SetFontAndSize(m_Page, font, size);
        const float width = textWidth() - indent;
        std::istringstream words(text);
        std::string word, line;
        auto flush = [&]() {
            if (line.empty())
                return;
            // Tested for each line, so a long paragraph runs on over as many pages as it needs.
            if (m_Y - size * LINE_GAP < PAGE_MARGIN)
                newPage();
            m_Y -= size * LINE_GAP;
            textAt(PAGE_MARGIN + indent, m_Y, line, font, size);
            line.clear();
        };
        while (words >> word)
        {
            // Words are rejoined with single spaces, so runs of blanks in the source do not show.
            const std::string candidate = line.empty() ? word : line + " " + word;
            // HPDF_Page_TextWidth measures in the page's current font and size.
            HPDF_Page_SetFontAndSize(m_Page, font, size);
            // A word wider than the text width is not split: it gets a line of its own.
            if (!line.empty() && HPDF_Page_TextWidth(m_Page, candidate.c_str()) > width)
            {
                flush();
                line = word;
            }
            else
            {
                line = candidate;
            }
        }
        flush();
    }

    std::string m_Pictures;
    HPDF_Doc m_Pdf = nullptr;
    HPDF_Page m_Page = nullptr;
    HPDF_Font m_Regular = nullptr;
    HPDF_Font m_Bold = nullptr;
    // Height in points above the page's bottom edge at which the next block starts. A gap may take
    // it below the margin; the next line then opens a page.
    float m_Y = 0.0f;
    int m_PageNumber = 0;
};

void generate(const std::string& source, const std::string& pictures, const std::string& output)
{
    std::ifstream in(source);
    if (!in)
        throw std::runtime_error("cannot open " + source);
    ManualWriter writer(pictures);
    std::string paragraph, line;
    auto endParagraph = [&]() {
        if (!paragraph.empty())
            writer.paragraph(paragraph);
        paragraph.clear();
    };
    while (std::getline(in, line))
    {
        line = C_CaracterSetConversions::LocalToLatin1(line);
        // Without this, a blank line of a CRLF source would hold '\r', count as text and not end
        // the paragraph.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        // Markers count only at the very start of a line and with their space: "#text" or an
        // indented "- text" is paragraph text.
        if (line.rfind("## ", 0) == 0)
        {
            endParagraph();
            writer.section(line.substr(3));
        }
        else if (line.rfind("# ", 0) == 0)
        {
            endParagraph();
            writer.title(line.substr(2));
        }
        else if (line.rfind("![", 0) == 0)
        {
            endParagraph();
            const std::string::size_type close = line.find(']');
            if (close == std::string::npos)
                throw std::runtime_error("picture line without ']': " + line);
            // For "![a.png] Plan", close is 7: the file is the 5 characters from 2, the caption "
            // Plan", whose leading blank lines drops.
            writer.picture(line.substr(2, close - 2), close + 2 <= line.size() ? line.substr(close + 1) : std::string());
        }
        else if (line.rfind("- ", 0) == 0)
        {
            endParagraph();
            // An item is one source line; plain text on the next line starts a paragraph.
            writer.item(line.substr(2));
        }
        else if (line.find_first_not_of(" \t") == std::string::npos)
        {
            endParagraph();
        }
        else
        {
            paragraph += (paragraph.empty() ? "" : " ") + line;
        }
    }
    // The last paragraph may have no empty line after it.
    endParagraph();
    writer.save(output);
}
} // namespace

int main(int argc, char** argv)
{
    if (argc != 4)
    {
        std::cerr << "Usage: UserManualGenerator <manual.txt> <pictures folder> <output.pdf>\n";
        return 2;
    }
    try
    {
        generate(argv[1], argv[2], argv[3]);
    }
    catch (const std::exception& e)
    {
        std::cerr << "UserManualGenerator: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
