#pragma once
// The PDF report of a project: a multi-page A4 document written through
// libharu. Title page, site page with the sun-path diagram, one table page and
// one module layout drawing per PV field, the production and economics page,
// and a footer (logo, printing advice, "page n / total") on every page. A
// field that is not computed (its module gives no power) leaves its figures
// blank; its page and the production page then carry the notice the screens
// show, naming the field and its module.
//
// The report code places everything in centimetres from the bottom-left
// corner of the page; the primitives turn them into libharu's points. Texts
// are Windows-1252 bytes, drawn in DejaVu Sans (regular and bold, from
// Debian's fonts-dejavu-core), embedded in the document with the CP1252
// encoding, so that every viewer shows the same letters and every character
// of both languages. The document's title is the project's name.
//
// A text written into a table cell (or beside a caption of the title page)
// never runs past its cell: it is made smaller, put on two lines or cut (see
// ReportTextFit); every such text is recorded with its cell and its drawn
// extent, measured with the font, for the tests.
//
// Failures: every libharu error is caught by the document's error handler and
// turns the report into a failure; generate() then throws C_ZarkelException
// with a message naming the file and the cause. A font file that cannot be
// read is such a failure. The document is written to a temporary file in the
// target folder and renamed over the target only after every byte was written,
// the file closed and flushed to the disk (the folder is flushed after the
// rename), so a report that fails, or a power cut, leaves nothing where the
// report should be and an older report there untouched.

#include "foundation/I_StringsLocalizer.h"

#include <hpdf.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

class C_PVField;
class C_PVProject;

namespace FieldNotices
{
struct C_Notice;
}

class C_PDF_Generator : public I_StringsLocalizer
{
public:
    C_PDF_Generator();
    ~C_PDF_Generator() override;

    C_PDF_Generator(const C_PDF_Generator&) = delete;
    C_PDF_Generator& operator=(const C_PDF_Generator&) = delete;

    // The report reads its texts when it is generated: nothing to relabel.
    void setLabels() override;

    // ------------------------------------------------------------ the report
    void setPVProject(C_PVProject* project);
    void setFileName(const std::string& fileName);
    // A new libharu document, every stream compressed, the two fonts embedded.
    // Throws C_ZarkelException when a font file cannot be read.
    void createDocument();
    // The TrueType files of the regular and the bold font (DejaVu Sans of
    // fonts-dejavu-core unless set); read by the next createDocument.
    void setFontFiles(const std::string& regular, const std::string& bold);
    static const char* const DEFAULT_REGULAR_FONT_FILE;
    static const char* const DEFAULT_BOLD_FONT_FILE;
    // Releases the document and forgets its pages; nothing without a document.
    void freeDocument();
    // Draws every page, then every footer, then writes the file. Throws
    // C_ZarkelException when the report cannot be drawn or written (no
    // document or project, a libharu error, a missing label, a folder that is
    // missing or not writable, a full disk); the target is then left as it was.
    void generate();
    // What the project screen runs from its report button: the file name and
    // the project, a fresh document, generate(). Throws as generate() does, so
    // that the caller opens the file only when this returns.
    void writeReport(C_PVProject& project, const std::string& fileName);

    // The display text of a number, as the value outputs show it: a leading
    // space, the sign, the integer part in groups of three digits separated by
    // spaces, then "." and exactly `decimals` digits of the fraction, cut (not
    // rounded). A value that is not finite, or too large for the digits, gives
    // an empty text.
    static std::string formatNumber(const double& value, int decimals);
    // A catalogue value as formatNumber prints it; empty for one not given (-1).
    static std::string givenNumber(double value, int decimals);

    // ------------------------------------------------------------ pages
    // Each page step adds its page with newPage and draws on it.
    void newPage();
    void drawTitlePage();
    void drawSitePage();
    void drawFieldPage(unsigned int fieldIndex);
    void drawFieldLayoutPage(unsigned int fieldIndex);
    void drawProductionPage();
    void drawPageFooter(HPDF_Page& page, unsigned int pageNumber, unsigned int pagesCount);
    void drawSunPathDiagram(float x0, float y0, float w, float h, HPDF_Page& page);

    // ------------------------------------------------------------ primitives (cm)
    // Each draws one text at size `size` with its baseline at y and returns
    // the text's width.
    float drawText(const std::string& text, float size, float x, float y, HPDF_Page& page);
    float drawBoldText(const std::string& text, float size, float x, float y, HPDF_Page& page);
    float drawTextRightAligned(const std::string& text, float size, float x, float y, HPDF_Page& page);
    float drawBoldTextRightAligned(const std::string& text, float size, float x, float y, HPDF_Page& page);
    float drawTextCentered(const std::string& text, float size, float x1, float x2, float y, HPDF_Page& page);
    float drawBoldTextCentered(const std::string& text, float size, float x1, float x2, float y, HPDF_Page& page);
    // Filled rectangle with a thin black outline; (x, y) is its lower-left corner.
    void drawFilledRectangle(float x, float y, float w, float h, float r, float g, float b, HPDF_Page& page);

    using TableCells = std::map<std::pair<unsigned int, unsigned int>, std::string>; // (row, column) -> text
    // Ruled table whose top-left corner is (x, y); rows are 1.3 x textSize high.
    // Each text is fitted to its cell: column 0 from half a text size after
    // the cell's left edge, the other columns centred, a quarter of a text
    // size kept free at the cell's edges.
    void drawTable(const std::vector<float>& columnsWidths, unsigned int rowsCount, float x, float y, float textSize,
                   const TableCells& cells, HPDF_Page& page);

    // A text laid into the room from `left` to `right` (cm) of a box from
    // `bottom` to `top`, with the text primitives' font and alignment; made
    // smaller, wrapped or cut so that it stays in that room, and recorded.
    enum class FontFamily { Regular, Bold };
    enum class Alignment { Left, Right, Centered };
    void drawFittedText(const std::string& text, float size, float left, float right, float bottom, float top,
                        FontFamily family, Alignment alignment, HPDF_Page& page);

    // Every text drawn by drawFittedText since the document was created: its
    // page, the room it was given and where it was drawn (cm).
    struct FittedText
    {
        unsigned int page;
        std::string text;
        float roomLeft, roomRight;
        float left, right;
        float size;
    };
    const std::vector<FittedText>& getFittedTexts() const { return m_FittedTexts; }

    // The page of a number (from 1); throws when the document has no such page.
    HPDF_Page& getPage(unsigned int pageNumber);
    unsigned int getPagesCount() const { return static_cast<unsigned int>(m_PagesMap.size()); }
    HPDF_Doc getDocument() const { return m_PdfDocument; }

    // Beyond this many modules the layout drawing shows the block of modules
    // as one area: each module would be far smaller than a printed dot.
    static constexpr double MAX_DRAWN_MODULES = 100000.0;

private:
    // Draws one text; answers its left edge and its width (cm).
    struct Extent
    {
        float left, width;
    };
    Extent drawAnyText(const std::string& text, float size, float x1, float x2, float y, FontFamily family,
                       Alignment alignment, HPDF_Page& page);
    HPDF_Font font(FontFamily family) const;
    // The width (cm) of a text at a size in a font, as libharu measures it.
    float textWidth(const std::string& text, float size, FontFamily family) const;
    void loadFonts();
    // The title page's value beside its caption, its baseline at y, in a box
    // `height` high (its lines one below the other).
    void drawTitleValue(const std::string& text, float y, float height, HPDF_Page& page);
    // The notices of the last page, one below the other from y = top (cm),
    // each in its red frame (drawNotice); empty words are none. A notice that
    // would run into the page's footer goes on a new page, below the heading
    // of the section it continues. Returns where the next notice may begin
    // (cm), on the last page.
    float drawNotices(const std::vector<std::string>& notices, float top, const std::string& heading);
    // The words of a notice, wrapped in the frame's width.
    std::vector<std::string> noticeLines(const std::string& words) const;
    // The lines of a notice in a red frame, 3 to 18 cm across, its top at y =
    // top (cm); returns the frame's bottom (cm).
    float drawNotice(const std::vector<std::string>& lines, float top, HPDF_Page& page);
    // The same with lines of text size `size`, the frame from left to right (cm).
    float drawNotice(const std::vector<std::string>& lines, float size, float left, float right, float top,
                     HPDF_Page& page);
    // The site page's notice that the station is awaited, its top at y = top (cm).
    void drawStationAwaited(float top, HPDF_Page& page);

    HPDF_Page& lastPage();
    C_PVProject& project();
    // Throws when libharu reported an error since the last check.
    void checkLibharu();
    [[noreturn]] void fail(const std::string& reason) const;
    void saveDocument();
    std::vector<unsigned char> documentBytes();

    static void HPDF_STDCALL onLibharuError(HPDF_STATUS error, HPDF_STATUS detail, void* generator);

    C_PVProject* m_pPVProject;
    float m_PointsPerCentimeter;
    std::string m_FileName;
    HPDF_Doc m_PdfDocument;
    std::map<unsigned int, HPDF_Page> m_PagesMap;
    HPDF_Font m_CurrentFont;
    HPDF_Font m_RegularFont;
    HPDF_Font m_BoldFont;
    std::string m_RegularFontFile;
    std::string m_BoldFontFile;
    std::vector<FittedText> m_FittedTexts;

    // The footer's logo, loaded once per document; null when it cannot be read.
    HPDF_Image m_LogoImage;
    bool m_LogoLoaded;
    // The first libharu error since the last check (HPDF_OK when none).
    HPDF_STATUS m_LibharuError;
    HPDF_STATUS m_LibharuErrorDetail;
};
