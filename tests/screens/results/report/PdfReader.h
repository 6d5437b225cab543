#pragma once
// Reads a written PDF back with independent tools: poppler's pdfinfo,
// pdftotext and pdftoppm, and qpdf's QDF form (uncompressed content streams)
// for the drawing operators of one page.

#include <string>
#include <vector>

namespace ReportTest
{
// Standard output of a command line (the arguments are test-made paths).
std::string run(const std::string& commandLine);

unsigned int pageCount(const std::string& pdf);
// pdftotext -layout of one page (from 1), UTF-8.
std::string pageText(const std::string& pdf, unsigned int page);
// The lines of a text.
std::vector<std::string> lines(const std::string& text);
// The line holding `caption`, or an empty text.
std::string lineWith(const std::string& text, const std::string& caption);
// What follows `caption` on its line, without spaces (a grouped number joined up).
std::string valueAfter(const std::string& text, const std::string& caption);

// Words of one page with their boxes in points from the top-left corner.
struct Word
{
    std::string text;
    double xMin, yMin, xMax, yMax;
};
std::vector<Word> pageWords(const std::string& pdf, unsigned int page);

// The path painting operations of one page's content stream, in order.
struct PathOp
{
    std::string paint; // "S" stroke, "B" fill and stroke, "f" fill
    std::vector<std::pair<double, double>> points; // points (pt)
    std::vector<double> strokeColour; // RG
    std::vector<double> fillColour;   // rg
    double lineWidth;
    bool dashed;
};
std::vector<PathOp> pagePaths(const std::string& pdf, unsigned int page);
// Every path painting operation of one page, in order: the strokes and
// filled outlines of pagePaths and the fills without outline ("f").
std::vector<PathOp> pagePaintings(const std::string& pdf, unsigned int page);
// Number of images drawn on one page (Do operators).
unsigned int pageImages(const std::string& pdf, unsigned int page);

// The fonts a document uses, as pdffonts lists them.
struct FontInfo
{
    std::string name, type, encoding;
    bool embedded, subset;
};
std::vector<FontInfo> documentFonts(const std::string& pdf);
// A field of the document's information ("Title", "Creator"), as pdfinfo
// prints it; empty when the document has none.
std::string documentInfo(const std::string& pdf, const std::string& field);

// Renders every page into build/screenshots/<name>-<page>.png.
void renderPages(const std::string& pdf, const std::string& name);
} // namespace ReportTest
