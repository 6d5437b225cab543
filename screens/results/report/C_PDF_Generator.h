#pragma once
// The PDF report of a project: a multi-page A4 document written through
// libharu. Title page, site page with the sun-path diagram, one table page and
// one module layout drawing per PV field, the production and economics page,
// and a footer (logo, printing advice, "page n / total") on every page.
//
// The report code places everything in centimetres from the bottom-left
// corner of the page; the primitives turn them into libharu's points. Texts
// are Windows-1252 bytes, drawn as they are in the WinAnsi encoding of the
// standard Helvetica fonts.
//
// Failures: every libharu error is caught by the document's error handler and
// turns the report into a failure; generate() then throws C_ZarkelException
// with a message naming the file and the cause. The document is written to a
// temporary file in the target folder and renamed over the target only after
// every byte was written and the file closed, so a report that fails leaves
// nothing where the report should be and an older report there untouched.

#include "foundation/I_StringsLocalizer.h"

#include <hpdf.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

class C_PVProject;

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
    // A new libharu document, every stream compressed, Helvetica in WinAnsi.
    void createDocument();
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
    void drawTable(const std::vector<float>& columnsWidths, unsigned int rowsCount, float x, float y, float textSize,
                   const TableCells& cells, HPDF_Page& page);

    // The page of a number (from 1); throws when the document has no such page.
    HPDF_Page& getPage(unsigned int pageNumber);
    unsigned int getPagesCount() const { return static_cast<unsigned int>(m_PagesMap.size()); }
    HPDF_Doc getDocument() const { return m_PdfDocument; }

    // Beyond this many modules the layout drawing shows the block of modules
    // as one area: each module would be far smaller than a printed dot.
    static constexpr double MAX_DRAWN_MODULES = 100000.0;

private:
    enum class FontFamily { Regular, Bold };
    enum class Alignment { Left, Right, Centered };
    float drawAnyText(const std::string& text, float size, float x1, float x2, float y, FontFamily family,
                      Alignment alignment, HPDF_Page& page);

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

    // The footer's logo, loaded once per document; null when it cannot be read.
    HPDF_Image m_LogoImage;
    bool m_LogoLoaded;
    // The first libharu error since the last check (HPDF_OK when none).
    HPDF_STATUS m_LibharuError;
    HPDF_STATUS m_LibharuErrorDetail;
};
