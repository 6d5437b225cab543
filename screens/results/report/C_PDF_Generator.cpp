#include "screens/results/report/C_PDF_Generator.h"

#include "screens/results/SiteSolarResource.h"
#include "catalogue/CatalogueFiles.h"
#include "catalogue/CatalogueLists.h"
#include "catalogue/FileErrors.h"
#include "catalogue/LabelTexts.h"
#include "catalogue/ValueRanges.h"
#include "foundation/C_CaracterSetConversions.h"
#include "foundation/C_ZarkelException.h"
#include "foundation/Units.h"
#include "model/pv/C_PVProject.h"
#include "model/pv/CostFigures.h"
#include "model/pv/EquipmentFigures.h"
#include "model/pv/FieldFigures.h"
#include "model/pv/FieldLayout.h"
#include "model/solar/HorizonMask.h"
#include "model/pv/InstallationFigures.h"
#include "model/pv/ProjectTypeRules.h"
#include "platform/FileReplacement.h"
#include "screens/results/FieldNotices.h"
#include "screens/results/charts/SunPathLines.h"
#include "screens/results/report/ReportTextFit.h"
#include "screens/results/widgets/C_StationSeasonsNotice.h"
#include "screens/results/widgets/C_ValueOutputWidget.h"
#include "screens/results/widgets/QuantityFormat.h"

#include <boost/format.hpp>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace
{
const char* const LOGO_FILE = "../Data/Images/logo_Orventa_PDF.png";
// Windows-1252, the system's own text encoding: every character of both languages.
const char* const ENCODING = "CP1252";
// Free room kept at a table cell's edges, as a part of the text size.
const float CELL_PADDING = 0.25f;

// The height of a table's row for its text size.
float rowHeight(float textSize) { return 1.3f * textSize; }

const HPDF_UINT16 DASH_PATTERN[1] = {3};
// The body of a page lies between its top and the footer's logo (whose top
// is near 3 cm), in cm from the bottom of the page.
const float BODY_TOP = 27.0f;
const float BODY_BOTTOM = 3.2f;
// The notices' size of text, inner margin and frame's sides (cm), and the
// room between two notices.
const float NOTICE_SIZE = 0.4f;
const float NOTICE_MARGIN = 0.3f;
const float NOTICE_LEFT = 3.0f;
const float NOTICE_RIGHT = 18.0f;
const float NOTICE_GAP = 0.4f;
// The site page's sun paths' chart, from its left to its right edge (cm).
const float SUN_PATHS_LEFT = 2.0f;
const float SUN_PATHS_RIGHT = 19.0f;
// The room between the station's table and the notice of a station awaited (cm).
const float STATION_AWAITED_GAP = 0.18f;

void setDashed(HPDF_Page page) { HPDF_Page_SetDash(page, DASH_PATTERN, 1, 1); }
void setSolid(HPDF_Page page) { HPDF_Page_SetDash(page, nullptr, 0, 0); }

// The closed path of the rectangle from (x1, y1) to (x2, y2) (cm), to paint.
void rectanglePath(HPDF_Page page, float k, float x1, float y1, float x2, float y2)
{
    HPDF_Page_MoveTo(page, x1 * k, y1 * k);
    HPDF_Page_LineTo(page, x2 * k, y1 * k);
    HPDF_Page_LineTo(page, x2 * k, y2 * k);
    HPDF_Page_LineTo(page, x1 * k, y2 * k);
    HPDF_Page_ClosePath(page);
}

// A printf-style number ("%.2f", "%.0f"): rounded, no grouping, no leading
// space; empty when the value is not finite.
std::string formatFixed(double value, int precision)
{
    if (!std::isfinite(value))
        return std::string();
    return (boost::format("%." + std::to_string(precision) + "f") % value).str();
}

// Strips the carriage return of a "\r\n" line end.
std::string withoutCarriageReturn(std::string line)
{
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return line;
}
} // namespace

const char* const C_PDF_Generator::DEFAULT_REGULAR_FONT_FILE = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
const char* const C_PDF_Generator::DEFAULT_BOLD_FONT_FILE = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

C_PDF_Generator::C_PDF_Generator()
    : I_StringsLocalizer("PDF_Generator.xml"), m_pPVProject(nullptr), m_PointsPerCentimeter(72.0f / 2.54f),
      m_PdfDocument(nullptr), m_CurrentFont(nullptr), m_RegularFont(nullptr), m_BoldFont(nullptr),
      m_RegularFontFile(DEFAULT_REGULAR_FONT_FILE), m_BoldFontFile(DEFAULT_BOLD_FONT_FILE), m_LogoImage(nullptr),
      m_LogoLoaded(false), m_LibharuError(HPDF_OK), m_LibharuErrorDetail(HPDF_OK)
{
    addStringsFileName("MonthsNames.xml");
    addStringsFileName(C_StationSeasonsNotice::LABELS_FILE);
}

C_PDF_Generator::~C_PDF_Generator() { freeDocument(); }

void C_PDF_Generator::setLabels() {}

void C_PDF_Generator::setPVProject(C_PVProject* project) { m_pPVProject = project; }

void C_PDF_Generator::setFileName(const std::string& fileName) { m_FileName = fileName; }

void C_PDF_Generator::setFontFiles(const std::string& regular, const std::string& bold)
{
    m_RegularFontFile = regular;
    m_BoldFontFile = bold;
}

void HPDF_STDCALL C_PDF_Generator::onLibharuError(HPDF_STATUS error, HPDF_STATUS detail, void* generator)
{
    // libharu is C: the handler only records the error, the next check throws.
    C_PDF_Generator* self = static_cast<C_PDF_Generator*>(generator);
    if (self->m_LibharuError == HPDF_OK)
    {
        self->m_LibharuError = error;
        self->m_LibharuErrorDetail = detail;
    }
}

void C_PDF_Generator::createDocument()
{
    freeDocument();
    m_LibharuError = HPDF_OK;
    m_PdfDocument = HPDF_New(&C_PDF_Generator::onLibharuError, this);
    if (m_PdfDocument == nullptr)
        throw C_ZarkelException("C_PDF_Generator::createDocument : libharu could not create a document");
    HPDF_SetCompressionMode(m_PdfDocument, HPDF_COMP_ALL);
    // The document's information (its title) is written from UTF-8.
    HPDF_UseUTFEncodings(m_PdfDocument);
    HPDF_SetCurrentEncoder(m_PdfDocument, "UTF-8");
    checkLibharu();
    loadFonts();
    m_CurrentFont = m_RegularFont;
}

void C_PDF_Generator::loadFonts()
{
    auto load = [this](const std::string& file) {
        // libharu would only say "cannot open": the user learns which file.
        if (::access(file.c_str(), R_OK) != 0)
        {
            const std::string cause = FileErrors::systemCause(errno);
            const std::string reason = getString("LABEL_FONTNOTREAD") + " " + file + " (" + cause + ")";
            freeDocument();
            fail(reason);
        }
        const char* name = HPDF_LoadTTFontFromFile(m_PdfDocument, file.c_str(), HPDF_TRUE);
        checkLibharu();
        HPDF_Font loaded = HPDF_GetFont(m_PdfDocument, name, ENCODING);
        checkLibharu();
        return loaded;
    };
    m_RegularFont = load(m_RegularFontFile);
    m_BoldFont = load(m_BoldFontFile);
}

void C_PDF_Generator::freeDocument()
{
    if (m_PdfDocument == nullptr)
        return;
    HPDF_Free(m_PdfDocument);
    m_PdfDocument = nullptr;
    m_PagesMap.clear();
    m_CurrentFont = nullptr;
    m_RegularFont = nullptr;
    m_BoldFont = nullptr;
    m_FittedTexts.clear();
    m_LogoImage = nullptr;
    m_LogoLoaded = false;
    m_LibharuError = HPDF_OK;
}

void C_PDF_Generator::checkLibharu()
{
    if (m_LibharuError == HPDF_OK)
        return;
    const std::string reason =
        (boost::format("libharu error 0x%04X (detail %u)") % m_LibharuError % m_LibharuErrorDetail).str();
    m_LibharuError = HPDF_OK;
    if (m_PdfDocument != nullptr)
        HPDF_ResetError(m_PdfDocument);
    fail(reason);
}

void C_PDF_Generator::fail(const std::string& reason) const
{
    // The file named in the program's character set and shortened, as every
    // message names a file.
    throw C_ZarkelException(
        LabelTexts::detailed(getString("LABEL_REPORTNOTWRITTEN") + " " + FileErrors::shownPath(m_FileName), reason));
}

C_PVProject& C_PDF_Generator::project()
{
    if (m_pPVProject == nullptr)
        throw C_ZarkelException("C_PDF_Generator : no project to report on");
    return *m_pPVProject;
}

HPDF_Page& C_PDF_Generator::getPage(unsigned int pageNumber)
{
    const auto found = m_PagesMap.find(pageNumber);
    if (found == m_PagesMap.end())
        throw C_ZarkelException((boost::format("C_PDF_Generator : the report has no page %u") % pageNumber).str());
    return found->second;
}

HPDF_Page& C_PDF_Generator::lastPage() { return getPage(getPagesCount()); }

void C_PDF_Generator::newPage()
{
    if (m_PdfDocument == nullptr)
        throw C_ZarkelException("C_PDF_Generator : createDocument must run before the report is drawn");
    const unsigned int number = getPagesCount() + 1;
    HPDF_Page page = HPDF_AddPage(m_PdfDocument);
    checkLibharu();
    m_PagesMap[number] = page;
    HPDF_Page_SetSize(page, HPDF_PAGE_SIZE_A4, HPDF_PAGE_PORTRAIT);
    HPDF_Page_SetFontAndSize(page, m_CurrentFont, 10.5f);
    checkLibharu();
}

// ---------------------------------------------------------------- the report

void C_PDF_Generator::writeReport(C_PVProject& project, const std::string& fileName)
{
    setFileName(fileName);
    setPVProject(&project);
    freeDocument();
    createDocument();
    generate();
}

void C_PDF_Generator::generate()
{
    if (m_PdfDocument == nullptr)
        throw C_ZarkelException("C_PDF_Generator : createDocument must run before generate");
    C_PVProject& p = project();
    // The type and manufacturer names in the report's language, whichever
    // language the catalogue lists were last read in.
    CatalogueLists::followLanguage();
    HPDF_SetInfoAttr(m_PdfDocument, HPDF_INFO_TITLE, C_CaracterSetConversions::Latin1ToLocal(p.getName()).c_str());
    HPDF_SetInfoAttr(m_PdfDocument, HPDF_INFO_CREATOR, "Orventa");
    checkLibharu();

    drawTitlePage();
    drawSitePage();
    for (unsigned int i = 0; i < project().getPVFields().getFieldsCount(); ++i)
    {
        drawFieldPage(i);
        drawFieldLayoutPage(i);
    }
    drawProductionPage();
    checkLibharu();

    const unsigned int total = getPagesCount();
    for (auto& entry : m_PagesMap)
        drawPageFooter(entry.second, entry.first, total);
    checkLibharu();

    saveDocument();
}

// ---------------------------------------------------------------- saving

std::vector<unsigned char> C_PDF_Generator::documentBytes()
{
    if (HPDF_SaveToStream(m_PdfDocument) != HPDF_OK)
        checkLibharu();
    checkLibharu();
    const HPDF_UINT32 size = HPDF_GetStreamSize(m_PdfDocument);
    HPDF_ResetStream(m_PdfDocument);
    std::vector<unsigned char> bytes;
    bytes.reserve(size);
    unsigned char buffer[65536];
    for (;;)
    {
        HPDF_UINT32 read = sizeof(buffer);
        const HPDF_STATUS status = HPDF_ReadFromStream(m_PdfDocument, buffer, &read);
        bytes.insert(bytes.end(), buffer, buffer + read);
        if (status == HPDF_STREAM_EOF || (status == HPDF_OK && read == 0))
        {
            // The end of the stream is reported as an error: it is not one.
            if (m_LibharuError == HPDF_STREAM_EOF)
                m_LibharuError = HPDF_OK;
            HPDF_ResetError(m_PdfDocument);
            break;
        }
        if (status != HPDF_OK)
            checkLibharu();
    }
    checkLibharu();
    if (bytes.size() != size)
        fail("libharu returned an incomplete document");
    return bytes;
}

void C_PDF_Generator::saveDocument()
{
    const std::vector<unsigned char> bytes = documentBytes();

    // The temporary file lies in the target's folder, so that the rename
    // replaces the target in one step.
    const std::size_t slash = m_FileName.find_last_of('/');
    const std::string folder = slash == std::string::npos ? std::string(".") : m_FileName.substr(0, slash + 1);
    const std::string base = slash == std::string::npos ? m_FileName : m_FileName.substr(slash + 1);
    if (base.empty())
        fail(FileErrors::systemCause(EISDIR));
    // "." + base + ".XXXXXX", within the longest name a folder takes.
    const std::string suffix = ".XXXXXX";
    const std::string stem = base.substr(0, std::min(base.size(), CatalogueFiles::FILE_NAME_MOST - 1 - suffix.size()));
    std::string temporary = folder + (folder.back() == '/' ? "" : "/") + "." + stem + suffix;
    std::vector<char> name(temporary.begin(), temporary.end());
    name.push_back('\0');
    const int fd = ::mkstemp(name.data());
    if (fd < 0)
        fail(FileErrors::systemCause(errno));
    temporary = name.data();

    auto abandon = [&](int error, int openFd) {
        if (openFd >= 0)
            ::close(openFd);
        ::unlink(temporary.c_str());
        fail(FileErrors::systemCause(error));
    };

    // Permissions of a new file of the user, not mkstemp's owner-only ones.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    if (::fchmod(fd, 0666 & ~mask) != 0)
        abandon(errno, fd);

    std::size_t written = 0;
    while (written < bytes.size())
    {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0)
        {
            if (errno == EINTR)
                continue;
            abandon(errno, fd);
        }
        written += static_cast<std::size_t>(n);
    }
    if (::close(fd) != 0)
        abandon(errno, -1);
    // Flushed to the disk, renamed over the target, the folder flushed.
    const int error = Platform::replaceFile(temporary, m_FileName);
    if (error != 0)
        abandon(error, -1);
}

// ---------------------------------------------------------------- primitives

HPDF_Font C_PDF_Generator::font(FontFamily family) const
{
    return family == FontFamily::Bold ? m_BoldFont : m_RegularFont;
}

float C_PDF_Generator::textWidth(const std::string& text, float size, FontFamily family) const
{
    if (text.empty())
        return 0.0f;
    const HPDF_TextWidth width =
        HPDF_Font_TextWidth(font(family), reinterpret_cast<const HPDF_BYTE*>(text.data()),
                            static_cast<HPDF_UINT>(text.size()));
    // libharu's widths are in thousandths of the font size.
    return static_cast<float>(width.width) * size / 1000.0f;
}

C_PDF_Generator::Extent C_PDF_Generator::drawAnyText(const std::string& text, float size, float x1, float x2,
                                                     float y, FontFamily family, Alignment alignment,
                                                     HPDF_Page& page)
{
    const float k = m_PointsPerCentimeter;
    m_CurrentFont = font(family);
    HPDF_Page_SetRGBFill(page, 0.0f, 0.0f, 0.0f);
    HPDF_Page_SetRGBStroke(page, 0.0f, 0.0f, 0.0f);
    HPDF_Page_SetFontAndSize(page, m_CurrentFont, size * k);
    // An empty text has no width and nothing to show.
    if (text.empty())
        return {x1, 0.0f};
    const float w = HPDF_Page_TextWidth(page, text.c_str());
    float x = x1 * k;
    if (alignment == Alignment::Right)
        x = x1 * k - w;
    else if (alignment == Alignment::Centered)
        x = std::min(x1, x2) * k + (std::abs(x2 - x1) * k - w) / 2.0f;
    HPDF_Page_BeginText(page);
    HPDF_Page_TextOut(page, x, y * k, text.c_str());
    HPDF_Page_EndText(page);
    return {x / k, w / k};
}

void C_PDF_Generator::drawFittedText(const std::string& text, float size, float left, float right, float bottom,
                                     float top, FontFamily family, Alignment alignment, HPDF_Page& page)
{
    const ReportTextFit::Fitted fitted = ReportTextFit::fit(
        text, size, right - left, top - bottom,
        [this, family](const std::string& t, float s) { return textWidth(t, s, family); });
    // The lines' block centred on the box: a line's middle lies a third of its
    // size above its baseline.
    const float centre = (bottom + top) / 2.0f;
    const float pitch = ReportTextFit::LINE_PITCH * fitted.size;
    const float firstBaseline =
        centre + pitch * (static_cast<float>(fitted.lines.size()) - 1.0f) / 2.0f - 0.33f * fitted.size;
    const float anchor = alignment == Alignment::Right ? right : left;
    for (std::size_t i = 0; i < fitted.lines.size(); ++i)
    {
        const Extent drawn = drawAnyText(fitted.lines[i], fitted.size, anchor, right,
                                         firstBaseline - pitch * static_cast<float>(i), family, alignment, page);
        m_FittedTexts.push_back(
            {getPagesCount(), fitted.lines[i], left, right, drawn.left, drawn.left + drawn.width, fitted.size});
    }
}

float C_PDF_Generator::drawText(const std::string& text, float size, float x, float y, HPDF_Page& page)
{
    return drawAnyText(text, size, x, x, y, FontFamily::Regular, Alignment::Left, page).width;
}

float C_PDF_Generator::drawBoldText(const std::string& text, float size, float x, float y, HPDF_Page& page)
{
    return drawAnyText(text, size, x, x, y, FontFamily::Bold, Alignment::Left, page).width;
}

float C_PDF_Generator::drawTextRightAligned(const std::string& text, float size, float x, float y, HPDF_Page& page)
{
    return drawAnyText(text, size, x, x, y, FontFamily::Regular, Alignment::Right, page).width;
}

float C_PDF_Generator::drawBoldTextRightAligned(const std::string& text, float size, float x, float y,
                                                HPDF_Page& page)
{
    return drawAnyText(text, size, x, x, y, FontFamily::Bold, Alignment::Right, page).width;
}

float C_PDF_Generator::drawTextCentered(const std::string& text, float size, float x1, float x2, float y,
                                        HPDF_Page& page)
{
    return drawAnyText(text, size, x1, x2, y, FontFamily::Regular, Alignment::Centered, page).width;
}

float C_PDF_Generator::drawBoldTextCentered(const std::string& text, float size, float x1, float x2, float y,
                                            HPDF_Page& page)
{
    return drawAnyText(text, size, x1, x2, y, FontFamily::Bold, Alignment::Centered, page).width;
}

void C_PDF_Generator::drawFilledRectangle(float x, float y, float w, float h, float r, float g, float b,
                                          HPDF_Page& page)
{
    const float k = m_PointsPerCentimeter;
    HPDF_Page_SetLineWidth(page, 0.0f);
    HPDF_Page_SetRGBFill(page, r, g, b);
    HPDF_Page_SetRGBStroke(page, 0.0f, 0.0f, 0.0f);
    rectanglePath(page, k, x, y, x + w, y + h);
    HPDF_Page_FillStroke(page);
}

void C_PDF_Generator::drawTable(const std::vector<float>& columnsWidths, unsigned int rowsCount, float x, float y,
                                float textSize, const TableCells& cells, HPDF_Page& page)
{
    const float k = m_PointsPerCentimeter;
    const float height = rowHeight(textSize);
    HPDF_Page_SetLineWidth(page, 0.0f);
    HPDF_Page_SetRGBStroke(page, 0.0f, 0.0f, 0.0f);

    std::vector<float> edges(1, x);
    for (float width : columnsWidths)
        edges.push_back(edges.back() + width);
    const float right = edges.back();

    for (unsigned int r = 0; r < rowsCount; ++r)
    {
        const float top = y - height * r;
        const float bottom = y - height * (r + 1);
        HPDF_Page_MoveTo(page, x * k, top * k);
        HPDF_Page_LineTo(page, right * k, top * k);
        HPDF_Page_LineTo(page, right * k, bottom * k);
        HPDF_Page_LineTo(page, x * k, bottom * k);
        HPDF_Page_LineTo(page, x * k, top * k);
        HPDF_Page_Stroke(page);
    }
    for (std::size_t e = 1; e < edges.size(); ++e)
    {
        HPDF_Page_MoveTo(page, edges[e] * k, y * k);
        HPDF_Page_LineTo(page, edges[e] * k, (y - height * rowsCount) * k);
        HPDF_Page_Stroke(page);
    }

    const float padding = CELL_PADDING * textSize;
    for (const auto& cell : cells)
    {
        const unsigned int r = cell.first.first;
        const unsigned int c = cell.first.second;
        if (r >= rowsCount || c >= columnsWidths.size())
            continue;
        const float bottom = y - height * (r + 1);
        const float top = bottom + height;
        if (c == 0)
            drawFittedText(cell.second, textSize, edges[0] + 0.5f * textSize, edges[1] - padding, bottom, top,
                           FontFamily::Bold, Alignment::Left, page);
        else
            drawFittedText(cell.second, textSize, edges[c] + padding, edges[c + 1] - padding, bottom, top,
                           r == 0 ? FontFamily::Bold : FontFamily::Regular, Alignment::Centered, page);
    }
}

std::string C_PDF_Generator::formatNumber(const double& value, int decimals)
{
    // The report's figures follow the rule of the value outputs on screen.
    return C_ValueOutputWidget::formatValue(value, decimals);
}

std::string C_PDF_Generator::givenNumber(double value, int decimals)
{
    return ValueRanges::isGiven(value) ? formatNumber(value, decimals) : std::string();
}

// ---------------------------------------------------------------- title page and footer

void C_PDF_Generator::drawTitlePage()
{
    newPage();
    HPDF_Page& page = lastPage();
    C_PVProject& p = project();
    drawBoldTextCentered(getString("LABEL_DOCTITLE"), 1.0f, 0.0f, 21.0f, 20.0f, page);
    drawBoldTextCentered(getString("LABEL_DOCTITLE2"), 1.0f, 0.0f, 21.0f, 18.9f, page);
    drawBoldTextCentered(getString("LABEL_DOCTITLE3"), 1.0f, 0.0f, 21.0f, 17.8f, page);
    drawText(getString("LABEL_PROJET"), 0.5f, 6.0f, 14.0f, page);
    drawTitleValue(p.getName(), 14.0f, 0.95f, page);
    drawText(getString("LABEL_CLIENTNAME"), 0.5f, 6.0f, 13.0f, page);
    drawTitleValue(p.getClientName(), 13.0f, 0.95f, page);
    drawText(getString("LABEL_CLIENTADRESS"), 0.5f, 6.0f, 12.0f, page);

    // One line per piece of the address between newlines; empty pieces are dropped.
    const std::string& address = p.getClientAdress();
    unsigned int line = 0;
    std::size_t start = 0;
    while (start <= address.size())
    {
        std::size_t end = address.find('\n', start);
        if (end == std::string::npos)
            end = address.size();
        const std::string piece = withoutCarriageReturn(address.substr(start, end - start));
        if (!piece.empty())
            drawTitleValue(piece, 12.0f - 0.7f * line++, 0.7f, page);
        start = end + 1;
    }

    drawText(getString("LABEL_CLIENTPHONE"), 0.5f, 6.0f, 8.6f, page);
    drawTitleValue(p.getClientPhoneNumber(), 8.6f, 0.95f, page);
    drawText(getString("LABEL_CLIENTEMAIL"), 0.5f, 6.0f, 7.6f, page);
    drawTitleValue(p.getClientEmail(), 7.6f, 0.95f, page);
    checkLibharu();
}

void C_PDF_Generator::drawTitleValue(const std::string& text, float y, float height, HPDF_Page& page)
{
    // From x 11 to 1 cm before the page's right edge, in a box `height` high
    // placed so that a line of the full size has its baseline at y.
    const float size = 0.5f;
    const float centre = y + 0.33f * size;
    drawFittedText(text, size, 11.0f, 20.0f, centre - height / 2.0f, centre + height / 2.0f, FontFamily::Regular,
                   Alignment::Left, page);
}

void C_PDF_Generator::drawPageFooter(HPDF_Page& page, unsigned int pageNumber, unsigned int pagesCount)
{
    const float k = m_PointsPerCentimeter;
    if (!m_LogoLoaded)
    {
        // A logo that cannot be read leaves the footers without it.
        checkLibharu();
        m_LogoLoaded = true;
        m_LogoImage = HPDF_LoadPngImageFromFile(m_PdfDocument, LOGO_FILE);
        if (m_LogoImage == nullptr)
        {
            m_LibharuError = HPDF_OK;
            HPDF_ResetError(m_PdfDocument);
        }
    }
    if (m_LogoImage != nullptr)
    {
        const HPDF_UINT w = HPDF_Image_GetWidth(m_LogoImage);
        const HPDF_UINT h = HPDF_Image_GetHeight(m_LogoImage);
        HPDF_Page_DrawImage(page, m_LogoImage, 8.5f * k, 1.9f * k, static_cast<float>(w / 3),
                            static_cast<float>(h / 3));
    }

    drawTextCentered(getString("LABEL_PRINTADVICE"), 0.2f, 0.0f, 21.0f, 1.4f, page);

    // The label is a format string; a stray '%' in it falls back to plain text.
    const std::string& label = getString("LABEL_PAGE");
    std::string pageLine;
    try
    {
        pageLine = (boost::format(label + " %d / %d") % pageNumber % pagesCount).str();
    }
    catch (const boost::io::format_error&)
    {
        pageLine = label + " " + std::to_string(pageNumber) + " / " + std::to_string(pagesCount);
    }
    drawBoldTextCentered(pageLine, 0.3f, 0.0f, 21.0f, 0.8f, page);
}

// ---------------------------------------------------------------- field page

void C_PDF_Generator::drawFieldPage(unsigned int fieldIndex)
{
    newPage();
    HPDF_Page& page = lastPage();
    C_PVField& field = project().getPVFields().getField(static_cast<int>(fieldIndex));
    const C_PVModule& module = field.getPVModule();
    const C_Inverter& inverter = field.getInverter();

    const std::string title = getString("LABEL_PVFIELD") + std::to_string(fieldIndex + 1);
    drawText(title, 0.5f, 3.0f, 27.0f, page);

    // The rows one below the other, from the top.
    TableCells cells;
    unsigned int rows = 0;
    auto row = [&cells, &rows](const std::string& caption, const std::string& value) {
        cells[{rows, 0}] = caption;
        cells[{rows, 1}] = value;
        ++rows;
    };
    row("", "");
    row(getString("LABEL_FIELDNAME"), field.getName());
    row("", "");
    row(getString("LABEL_MODULES"), "");
    row(getString("LABEL_MODULESMANUFACTURER"), module.getManufacturerName());
    row(getString("LABEL_MODULESREFERENCE"), module.getName());
    row(getString("LABEL_MODULESTECHNOLOGY"), module.getTypeName());
    // A module that gives no power has no power, efficiency nor peak power to print.
    const bool power = field.hasModulePower();
    row(getString("LABEL_PSTC"), power ? Quantity::ModulePower.text(module.getP_STC()) : "");
    row(getString("LABEL_VPMAX"), givenNumber(module.getV_pmax(), 1));
    row(getString("LABEL_ICC"), givenNumber(module.getI_sc(), 2));
    row(getString("LABEL_RSTC"), formatNumber(EquipmentFigures::Module::stcEfficiency(module) * 100.0, 1));
    row(getString("LABEL_MODULESCOUNT"), std::to_string(field.getModulesCount()));
    row(getString("LABEL_SERIALMODULES"), std::to_string(field.getSerialModulesCount()));
    row(getString("LABEL_PARALLELBRANCHES"), std::to_string(field.getParallelModulesCount()));
    row(getString("LABEL_INSTALLEDPOWER"), Quantity::PeakPower.text(FieldFigures::peakPower(field) * 0.001));
    row(getString("LABEL_SURFACE"), Quantity::Area.text(FieldFigures::modulesSurface(field)));
    // A project with DC output has no inverter: the table has no inverter section.
    if (ProjectTypeRules::usesInverters(project()))
    {
        const double nominal = inverter.getNominalPower();
        row("", "");
        row(getString("LABEL_INVERTER"), "");
        row(getString("LABEL_MODULESMANUFACTURER"), inverter.getManufacturerName());
        row(getString("LABEL_MODULESREFERENCE"), inverter.getName());
        row(getString("LABEL_NOMINALPOWER"), givenNumber(nominal, 0));
        row(getString("LABEL_MAXINPUTTENSION"), givenNumber(inverter.getMaximumInputVoltage(), 0));
        row(getString("LABEL_INVERTERSCOUNT"), std::to_string(field.getInvertersCount()));
        row(getString("LABEL_INVERTERSTOTALPOWER"),
            ValueRanges::isGiven(nominal) ? formatNumber(nominal * (field.getInvertersCount() * 0.001), 1) : "");
    }
    row("", "");
    row(getString("LABEL_GEOMETRY"), "");
    row(getString("LABEL_LENGTH"), formatNumber(field.getFieldLength(), 2));
    row(getString("LABEL_WIDTH"), formatNumber(field.getFieldWidth(), 2));
    row(getString("LABEL_HORIZONTALSPACING"), formatNumber(field.getHorizontalModulesSpacing() * 1000.0, 0));
    row(getString("LABEL_VERTICALSPACING"), formatNumber(field.getVerticalModulesSpacing() * 1000.0, 0));
    row(getString("LABEL_HORIZONTALMARGIN"), formatNumber(field.getHorizontalHalfMargin() * 1000.0, 0));
    row(getString("LABEL_VERTICALMARGIN"), formatNumber(field.getVerticalHalfMargin() * 1000.0, 0));

    static const char* const TRACKING_KEYS[] = {"LABEL_TRACKINGTYPEFIXE", "LABEL_TRACKINGTYPEAZIMUT",
                                                "LABEL_TRACKINGTYPEELEVATION", "LABEL_TRACKINGTYPETWOAXIS"};
    const unsigned int tracking = field.getTrackingType();
    row(getString("LABEL_TRACKINGTYPE"),
        getString(tracking < 4 ? TRACKING_KEYS[tracking] : "LABEL_TRACKINGTYPENORTHSOUTH"));
    // An angle that the tracking moves has no value: the caption stays alone.
    row(getString("LABEL_ORIENTATION"), tracking == 0 || tracking == 2
                                            ? Quantity::Angle.text(field.getOrientation() * Units::RAD_TO_DEG)
                                            : std::string());
    row(getString("LABEL_INCLINAISON"), tracking == 0 || tracking == 1
                                            ? Quantity::Angle.text(field.getInclinaison() * Units::RAD_TO_DEG)
                                            : std::string());

    const float top = 26.0f, size = 0.4f;
    drawTable({7.0f, 10.0f}, rows, 2.0f, top, size, cells, page);
    // What the screens' notice says of the field (not computed, producing
    // nothing, a check not made), below its table.
    const float noticeTop = top - rowHeight(size) * static_cast<float>(rows) - 0.8f;
    drawNotices({FieldNotices::words(*this, FieldNotices::of(field))}, noticeTop, title);
    checkLibharu();
}

// ---------------------------------------------------------------- production and economics page

void C_PDF_Generator::drawProductionPage()
{
    newPage();
    HPDF_Page& page = lastPage();
    C_PVProject& p = project();
    const C_PVFieldsGroup& group = p.getPVFields();
    const bool acRows = ProjectTypeRules::usesInverters(p);
    const bool indicatorRows = ProjectTypeRules::sellsEnergy(p);

    // The figures of the results page, each one with a value or none
    // (InstallationFigures): a field that is not computed (its module gives
    // no power) leaves the installation's power, production and economics
    // unknown, and a project that produces nothing has no cost per kWh.
    const C_InstallationFigures figures = InstallationFigures::of(p);

    drawText(getString("LABEL_PRODUCTIONRESULTS"), 0.5f, 3.0f, 27.0f, page);
    TableCells production;
    auto row = [](TableCells& cells, unsigned int r, bool shown, const std::string& caption,
                  const std::string& value) {
        cells[{r, 0}] = shown ? caption : std::string();
        cells[{r, 1}] = shown ? value : std::string();
    };
    row(production, 0, true, "", "");
    row(production, 1, true, getString("LABEL_TOTALMODULESCOUNT"), std::to_string(group.getModulesCount()));
    row(production, 2, true, getString("LABEL_PEAKPOWER"), Quantity::PeakPower.text(figures.m_PeakPower * 0.001));
    row(production, 3, true, getString("LABEL_YEARDCPRODUCTION"), Quantity::Energy.text(figures.m_YearDCProduction));
    row(production, 4, acRows, getString("LABEL_YEARACPRODUCTION"),
        Quantity::Energy.text(figures.m_YearACProduction));
    row(production, 5, true, getString("LABEL_YEARNEEDS"),
        Quantity::Energy.text(p.getPowerNeedsScenario().getYearNeeds()));
    row(production, 6, true, getString("LABEL_DCSPECIFICPRODUCTION"),
        Quantity::SpecificEnergy.text(figures.m_YearDCSpecificProduction));
    row(production, 7, acRows, getString("LABEL_ACSPECIFICPRODUCTION"),
        Quantity::SpecificEnergy.text(figures.m_YearACSpecificProduction));
    row(production, 8, true, getString("LABEL_SYSTEMKCOEFFICIENT"),
        Quantity::Percentage.text(figures.m_SystemKCoefficient));
    drawTable({8.5f, 4.5f}, 9, 4.0f, 26.0f, 0.4f, production, page);

    drawText(getString("LABEL_ECONOMICRESULTS"), 0.5f, 3.0f, 20.0f, page);
    TableCells economic;
    row(economic, 0, true, "", "");
    row(economic, 1, true, getString("LABEL_TOTALINVESTMENT"), Quantity::Currency.text(figures.m_TotalInvestment));
    row(economic, 2, true, getString("LABEL_CGA"), Quantity::EnergyCost.text(figures.m_DiscountedEnergyCost));
    row(economic, 3, indicatorRows, getString("LABEL_VAN"), Quantity::Currency.text(figures.m_NetPresentValue));
    row(economic, 4, indicatorRows, getString("LABEL_TRA"), Quantity::PaybackYears.text(figures.m_PaybackTime));
    row(economic, 5, indicatorRows, getString("LABEL_TRI"),
        Quantity::Percentage.text(figures.m_InternalRateOfReturn * 100.0));
    row(economic, 6, indicatorRows, getString("LABEL_TEC"), Quantity::Ratio.text(figures.m_CapitalEnrichmentRate));
    drawTable({8.5f, 4.5f}, 7, 4.0f, 19.0f, 0.4f, economic, page);
    // The results page's notices below the tables: the fields', then one for
    // each reason of an empty economic figure that it does not tell already
    // (a price or a value not given), each value named once; they go on as
    // many pages as they need.
    const float noticeTop = 19.0f - rowHeight(0.4f) * 7 - 0.8f;
    const FieldNotices::C_Notice fieldNotice = FieldNotices::of(group);
    std::vector<std::string> notices{FieldNotices::words(*this, fieldNotice)};
    for (const C_MissingCost& missing :
         FieldNotices::leaveOutReasonsTold(fieldNotice, CostFigures::missingCosts(p.getEconomicParameters())))
        notices.push_back(CostFigures::missingCostLine(missing));
    drawNotices(notices, noticeTop, getString("LABEL_ECONOMICRESULTS"));
    checkLibharu();
}

float C_PDF_Generator::drawNotices(const std::vector<std::string>& notices, float top, const std::string& heading)
{
    const float pitch = ReportTextFit::LINE_PITCH * NOTICE_SIZE;
    for (const std::string& words : notices)
    {
        if (words.empty())
            continue;
        const std::vector<std::string> lines = noticeLines(words);
        const float height = 2.0f * NOTICE_MARGIN + pitch * static_cast<float>(lines.size());
        if (top - height < BODY_BOTTOM)
        {
            newPage();
            drawText(heading, 0.5f, 3.0f, BODY_TOP, lastPage());
            top = BODY_TOP - 1.0f;
        }
        top = drawNotice(lines, top, lastPage()) - NOTICE_GAP;
    }
    return top;
}

std::vector<std::string> C_PDF_Generator::noticeLines(const std::string& words) const
{
    return ReportTextFit::wrap(words, NOTICE_SIZE, NOTICE_RIGHT - NOTICE_LEFT - 2.0f * NOTICE_MARGIN,
                               [this](const std::string& t, float s) { return textWidth(t, s, FontFamily::Regular); });
}

float C_PDF_Generator::drawNotice(const std::vector<std::string>& lines, float top, HPDF_Page& page)
{
    return drawNotice(lines, NOTICE_SIZE, NOTICE_LEFT, NOTICE_RIGHT, top, page);
}

float C_PDF_Generator::drawNotice(const std::vector<std::string>& lines, float size, float left, float right,
                                  float top, HPDF_Page& page)
{
    // The screens' red notice: its words in a red frame.
    const float pitch = ReportTextFit::LINE_PITCH * size;
    const float bottom = top - 2.0f * NOTICE_MARGIN - pitch * static_cast<float>(lines.size());

    const float k = m_PointsPerCentimeter;
    setSolid(page);
    HPDF_Page_SetLineWidth(page, 1.5f);
    HPDF_Page_SetRGBStroke(page, 0.8f, 0.0f, 0.0f);
    rectanglePath(page, k, left, bottom, right, top);
    HPDF_Page_Stroke(page);
    for (std::size_t i = 0; i < lines.size(); ++i)
    {
        const float lineTop = top - NOTICE_MARGIN - pitch * static_cast<float>(i);
        drawFittedText(lines[i], size, left + NOTICE_MARGIN, right - NOTICE_MARGIN, lineTop - pitch, lineTop,
                       FontFamily::Regular, Alignment::Left, page);
    }
    return bottom;
}

// ---------------------------------------------------------------- site page and sun paths

void C_PDF_Generator::drawSitePage()
{
    newPage();
    HPDF_Page& page = lastPage();
    C_PVProject& p = project();
    const C_PVSite& site = p.getPVSite();
    const C_MeteoStation& station = p.getMeteoStation();
    // A site or a station not chosen yet has no name nor position: its rows
    // stay empty (the site's albedo too), and for the station the line of the
    // site's solar resource page says why.
    const bool siteAwaited = SiteSolarResource::siteAwaited(site);
    const bool stationAwaited = SiteSolarResource::figuresAwaitStation(site);

    // The captions of a position, and its values when there is one.
    auto positionRows = [this](TableCells& cells, const Geo::C_GeoPoint* point) {
        cells[{2, 0}] = getString("LABEL_LATITUDE");
        cells[{3, 0}] = getString("LABEL_LONGITUDE");
        cells[{4, 0}] = getString("LABEL_ALTITUDE");
        if (point == nullptr)
            return;
        cells[{2, 1}] = formatFixed(point->get_Lat() * Units::RAD_TO_DEG, 2);
        cells[{3, 1}] = formatFixed(point->get_Lon(0) * Units::RAD_TO_DEG, 2);
        cells[{4, 1}] = formatFixed(point->get_Alt(0), 0);
    };

    drawText(getString("LABEL_SITEINFOTITLE"), 0.5f, 3.0f, 27.0f, page);
    TableCells siteCells;
    siteCells[{0, 0}] = "";
    siteCells[{0, 1}] = "";
    siteCells[{1, 0}] = getString("LABEL_SITENAME");
    siteCells[{1, 1}] = site.getName();
    positionRows(siteCells, siteAwaited ? nullptr : &site.getGeoPoint());
    drawTable({6.5f, 6.5f}, 5, 4.0f, 26.0f, 0.4f, siteCells, page);

    drawText(getString("LABEL_METEOINFOTITLE"), 0.5f, 3.0f, 22.0f, page);
    const unsigned int meteoRows = 10;
    const float meteoTop = 21.0f;
    TableCells meteoCells;
    meteoCells[{0, 0}] = "";
    meteoCells[{0, 1}] = "";
    meteoCells[{1, 0}] = getString("LABEL_STATIONNAME");
    meteoCells[{1, 1}] = stationAwaited ? std::string() : station.getName();
    positionRows(meteoCells, stationAwaited ? nullptr : &station.getGeoPoint());
    meteoCells[{5, 0}] = getString("LABEL_MEANALBEDO");
    meteoCells[{5, 1}] = "";
    static const char* const QUARTER_KEYS[] = {"LABEL_QUARTER1", "LABEL_QUARTER2", "LABEL_QUARTER3",
                                               "LABEL_QUARTER4"};
    for (unsigned int q = 0; q < 4; ++q)
    {
        meteoCells[{6 + q, 0}] = getString(QUARTER_KEYS[q]);
        meteoCells[{6 + q, 1}] = siteAwaited ? std::string() : formatFixed(site.getMeanAlbedo(3 * q, 3 * q + 2), 2);
    }
    drawTable({6.5f, 6.5f}, meteoRows, 4.0f, meteoTop, 0.4f, meteoCells, page);
    if (stationAwaited)
        drawStationAwaited(meteoTop - rowHeight(0.4f) * meteoRows - STATION_AWAITED_GAP, page);

    drawText(getString("LABEL_MASKS"), 0.5f, 3.0f, 14.0f, page);
    drawSunPathDiagram(SUN_PATHS_LEFT, 4.0f, SUN_PATHS_RIGHT - SUN_PATHS_LEFT, 9.0f, page);
    checkLibharu();
}

void C_PDF_Generator::drawStationAwaited(float top, HPDF_Page& page)
{
    // One line lies between the station's table and the sun paths' title:
    // the words fitted to it, in a frame as wide as the sun paths' chart.
    const ReportTextFit::Fitted fitted = ReportTextFit::fit(
        SiteSolarResource::stationAwaitedLine(), NOTICE_SIZE, SUN_PATHS_RIGHT - SUN_PATHS_LEFT - 2.0f * NOTICE_MARGIN,
        ReportTextFit::LINE_PITCH * NOTICE_SIZE,
        [this](const std::string& t, float s) { return textWidth(t, s, FontFamily::Regular); });
    drawNotice(fitted.lines, fitted.size, SUN_PATHS_LEFT, SUN_PATHS_RIGHT, top, page);
}

namespace
{
// A stroked polyline that starts with its first point; one without points
// draws nothing.
class PolyLine
{
public:
    PolyLine(HPDF_Page page, float k) : m_Page(page), m_K(k) {}
    void add(float x, float y)
    {
        if (m_Points++ == 0)
            HPDF_Page_MoveTo(m_Page, x * m_K, y * m_K);
        else
            HPDF_Page_LineTo(m_Page, x * m_K, y * m_K);
    }
    bool empty() const { return m_Points == 0; }
    void stroke()
    {
        if (m_Points > 0)
            HPDF_Page_Stroke(m_Page);
        m_Points = 0;
    }

private:
    HPDF_Page m_Page;
    float m_K;
    unsigned int m_Points = 0;
};
} // namespace

void C_PDF_Generator::drawSunPathDiagram(float x0, float y0, float w, float h, HPDF_Page& page)
{
    const float k = m_PointsPerCentimeter;
    const float ax = w / 360.0f;
    const float ay = h / 90.0f;
    const C_PVSite& site = project().getPVSite();

    // Axes, 5 % beyond the grid.
    HPDF_Page_SetLineWidth(page, 0.0f);
    HPDF_Page_SetRGBFill(page, 0.0f, 0.0f, 0.0f);
    HPDF_Page_SetRGBStroke(page, 0.0f, 0.0f, 0.0f);
    HPDF_Page_MoveTo(page, x0 * k, (y0 + 1.05f * h) * k);
    HPDF_Page_LineTo(page, x0 * k, y0 * k);
    HPDF_Page_LineTo(page, (x0 + 1.05f * w) * k, y0 * k);
    HPDF_Page_Stroke(page);

    // Grid: azimuths from -180 to 180 (from south, west positive), elevations 0 to 90.
    for (int a = -180; a <= 180; a += 30)
    {
        const float xa = x0 + (a + 180) * ax;
        setDashed(page);
        HPDF_Page_SetLineWidth(page, 0.0f);
        HPDF_Page_SetRGBStroke(page, 0.0f, 0.0f, 0.0f);
        HPDF_Page_MoveTo(page, xa * k, y0 * k);
        HPDF_Page_LineTo(page, xa * k, (y0 + h) * k);
        HPDF_Page_Stroke(page);
        drawBoldTextCentered(std::to_string(a), 0.3f, xa - 5.0f, xa + 5.0f, y0 - 0.5f, page);
    }
    for (int e = 0; e <= 90; e += 5)
    {
        const float ye = y0 + e * ay;
        setDashed(page);
        HPDF_Page_SetLineWidth(page, 0.0f);
        HPDF_Page_SetRGBStroke(page, 0.0f, 0.0f, 0.0f);
        HPDF_Page_MoveTo(page, x0 * k, ye * k);
        HPDF_Page_LineTo(page, (x0 + w) * k, ye * k);
        HPDF_Page_Stroke(page);
        drawBoldTextRightAligned(std::to_string(e), 0.3f, x0 - 0.5f, ye - 0.15f, page);
    }

    // A site not chosen yet has no sun path: the grid alone.
    if (SiteSolarResource::siteAwaited(site))
        return;

    // Far-horizon mask, from north to north (closed at north as the
    // irradiation takes it); a site without points draws none.
    setSolid(page);
    HPDF_Page_SetLineWidth(page, 1.0f);
    HPDF_Page_SetRGBStroke(page, 0.8f, 0.0f, 0.0f);
    PolyLine mask(page, k);
    if (!site.getMaskData().empty())
        for (const auto& point : HorizonMask::outline(site.getMaskData()))
            mask.add(x0 + static_cast<float>(point.first + 180.0) * ax, y0 + static_cast<float>(point.second) * ay);
    mask.stroke();

    // The sun's lines, in degrees, placed on the page (cm): the positions
    // below the horizon are left out, each line is cut where it passes north.
    const SunPathLines::BelowHorizon below = SunPathLines::BelowHorizon::LeftOut;
    auto placeOf = [&](const SunPathLines::Point& sun) {
        return std::make_pair(x0 + static_cast<float>(sun.first) * ax, y0 + static_cast<float>(sun.second) * ay);
    };
    auto strokePieces = [&](const std::vector<SunPathLines::Polyline>& pieces) {
        for (const SunPathLines::Polyline& piece : pieces)
        {
            PolyLine line(page, k);
            for (const SunPathLines::Point& sun : piece)
            {
                const std::pair<float, float> place = placeOf(sun);
                line.add(place.first, place.second);
            }
            line.stroke();
        }
    };

    // Monthly sun paths, one position every 10 minutes of the site's own
    // clock, as the production counts hours.
    setSolid(page);
    HPDF_Page_SetLineWidth(page, 1.0f);
    HPDF_Page_SetRGBStroke(page, 0.0f, 0.0f, 0.0f);
    for (int m = 0; m < 12; ++m)
        strokePieces(SunPathLines::dayPath(site, m, below));

    // Hour lines: January to December and back to January; noon in red.
    for (int hour = 0; hour < 24; ++hour)
    {
        setDashed(page);
        HPDF_Page_SetLineWidth(page, 0.0f);
        if (hour == 12)
            HPDF_Page_SetRGBStroke(page, 1.0f, 0.0f, 0.0f);
        else
            HPDF_Page_SetRGBStroke(page, 0.0f, 0.0f, 1.0f);
        strokePieces(SunPathLines::hourLoopPath(site, hour, below));
    }

    // Month names, each joined by a leader line to the sun's place on its
    // path: January to June on the left (morning), July to December on the
    // right (afternoon). A month whose sun is below the horizon at its
    // leader's time has no leader: the line would leave the diagram.
    static const char* const MONTH_KEYS[] = {"LABEL_JANUARY", "LABEL_FEBRUARY", "LABEL_MARCH",
                                             "LABEL_APRIL",   "LABEL_MAY",      "LABEL_JUNE",
                                             "LABEL_JULY",    "LABEL_AUGUST",   "LABEL_SEPTEMBER",
                                             "LABEL_OCTOBER", "LABEL_NOVEMBER", "LABEL_DECEMBER"};
    // Month m's leader line, from the sun's place on its path at the leader's
    // time to (endX, endY).
    auto drawLeader = [&](int m, float endX, float endY) {
        const SunPathLines::Point sun = SunPathLines::sunPosition(site, m, SunPathLines::leaderTime(m));
        if (!(sun.second >= 0.0))
            return;
        const std::pair<float, float> place = placeOf(sun);
        HPDF_Page_SetLineWidth(page, 1.0f);
        HPDF_Page_SetRGBStroke(page, 0.0f, 0.8f, 0.0f);
        HPDF_Page_MoveTo(page, place.first * k, place.second * k);
        HPDF_Page_LineTo(page, endX * k, endY * k);
        HPDF_Page_Stroke(page);
    };
    setSolid(page);
    for (int m = 0; m < 6; ++m)
        drawLeader(m, x0 + 2.0f, y0 + h / 2.0f + m * h / 24.0f);
    for (int m = 6; m < 12; ++m)
        drawLeader(m, x0 + w - 2.0f, y0 + h - m * h / 24.0f);

    // Each name on a white ground laid over the grid and the sun's lines, so
    // that no line strikes it; every ground first, then every name over them.
    const float size = 0.3f;
    auto baseline = [&](int m) {
        return m < 6 ? y0 + h / 2.0f + m * h / 24.0f - 0.1f : y0 + h - m * h / 24.0f - 0.1f;
    };
    HPDF_Page_SetRGBFill(page, 1.0f, 1.0f, 1.0f);
    for (int m = 0; m < 12; ++m)
    {
        const float width = textWidth(getString(MONTH_KEYS[m]), size, FontFamily::Regular);
        const float left = m < 6 ? x0 + 1.8f - width : x0 + w - 1.8f;
        // A gap either side, so that a line stopped by the ground is not read
        // as a dash of the name.
        const float x1 = left - 0.12f, x2 = left + width + 0.12f;
        const float bottom = baseline(m) - 0.3f * size;
        rectanglePath(page, k, x1, bottom, x2, bottom + 1.3f * size);
        HPDF_Page_Fill(page);
    }
    HPDF_Page_SetLineWidth(page, 1.0f);
    HPDF_Page_SetRGBStroke(page, 0.0f, 0.0f, 0.0f);
    for (int m = 0; m < 6; ++m)
        drawTextRightAligned(getString(MONTH_KEYS[m]), size, x0 + 1.8f, baseline(m), page);
    for (int m = 6; m < 12; ++m)
        drawText(getString(MONTH_KEYS[m]), size, x0 + w - 1.8f, baseline(m), page);
}

// ---------------------------------------------------------------- module layout drawing

void C_PDF_Generator::drawFieldLayoutPage(unsigned int fieldIndex)
{
    newPage();
    HPDF_Page& page = lastPage();
    const C_PVField& field = project().getPVFields().getField(static_cast<int>(fieldIndex));
    drawText(getString("LABEL_CALEPINAGE_DRAWING") + std::to_string(fieldIndex + 1), 0.5f, 3.0f, 28.0f, page);

    const double L = field.getFieldLength();
    const double W = field.getFieldWidth();
    // A field without an extent (or with one that is no length) has no drawing.
    if (!(L > 0.0) || !(W > 0.0) || !std::isfinite(L) || !std::isfinite(W))
    {
        checkLibharu();
        return;
    }
    const double hSp = field.getHorizontalModulesSpacing();
    const double vSp = field.getVerticalModulesSpacing();
    const FieldLayout::ModuleSides sides = FieldLayout::moduleSides(field);
    const double mL = sides.alongLength;
    const double mW = sides.acrossWidth;

    // Metres per centimetre: the field fills 17 cm along its length or 22 cm
    // along its width.
    const double s = L / W <= 0.7727272727272727 ? W / 22.0 : L / 17.0;
    // The modules that fit, by the rule that keeps a field's length and width
    // in agreement with its counts.
    const double nL = FieldLayout::fittingCount(L, hSp, mL);
    const double nW = FieldLayout::fittingCount(W, vSp, mW);

    const double Lc = L / s;
    const double Wc = W / s;
    const double pL = (mL + hSp) / s;
    const double pW = (mW + vSp) / s;
    const double rL = Lc - nL * pL;
    const double rW = Wc - nW * pW;
    const double b = 26.0 - Wc;
    const double left = 2.0 + (rL + hSp / s) / 2.0; // left edge of the first column
    const double bottom = b + (rW + vSp / s) / 2.0; // bottom edge of the first row

    drawFilledRectangle(2.0f, static_cast<float>(b), static_cast<float>(Lc), static_cast<float>(Wc), 1.0f, 1.0f,
                        1.0f, page);

    const float k = m_PointsPerCentimeter;
    if (nL * nW > MAX_DRAWN_MODULES || nL > MAX_DRAWN_MODULES || nW > MAX_DRAWN_MODULES)
    {
        // Modules far below a printed dot: their block as one area, and no
        // wiring lines, which would merge into black bands.
        if (nL > 0.0 && nW > 0.0)
            drawFilledRectangle(static_cast<float>(left), static_cast<float>(bottom),
                                static_cast<float>(nL * pL - hSp / s), static_cast<float>(nW * pW - vSp / s), 0.0f,
                                0.0f, 1.0f, page);
        checkLibharu();
        return;
    }
    const unsigned int columns = static_cast<unsigned int>(nL);
    const unsigned int rows = static_cast<unsigned int>(nW);

    // Series wiring under the modules, 0.5 cm beyond the field on both sides.
    HPDF_Page_SetLineWidth(page, 1.0f);
    HPDF_Page_SetRGBStroke(page, 0.0f, 0.0f, 0.0f);
    if (!field.getSerialWiringIsTowardWidth())
    {
        for (unsigned int c = 0; c < columns; ++c)
        {
            const double x = left + mL / (2.0 * s) + c * pL;
            HPDF_Page_MoveTo(page, static_cast<float>(x) * k, static_cast<float>(b - 0.5) * k);
            HPDF_Page_LineTo(page, static_cast<float>(x) * k, 26.5f * k);
            HPDF_Page_Stroke(page);
        }
    }
    else
    {
        for (unsigned int r = 0; r < rows; ++r)
        {
            const double y = bottom + mW / (2.0 * s) + r * pW;
            HPDF_Page_MoveTo(page, 1.5f * k, static_cast<float>(y) * k);
            HPDF_Page_LineTo(page, static_cast<float>(Lc + 2.5) * k, static_cast<float>(y) * k);
            HPDF_Page_Stroke(page);
        }
    }

    for (unsigned int r = 0; r < rows; ++r)
        for (unsigned int c = 0; c < columns; ++c)
            drawFilledRectangle(static_cast<float>(left + c * pL), static_cast<float>(bottom + r * pW),
                                static_cast<float>(mL / s), static_cast<float>(mW / s), 0.0f, 0.0f, 1.0f, page);
    checkLibharu();
}
