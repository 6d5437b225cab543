/*
 * Each reader builds a shell command for a PDF tool, hands it to run() and picks values out of the
 * text that comes back, so a tool that fails surfaces as an exception rather than as an empty
 * result. Page text, word boxes, fonts and document information come straight from that output.
 * The drawing operators take a longer path: contentStream() has qpdf write an uncompressed copy,
 * cuts out one page's stream, and pagePaintings() or pageImages() reads it token by token. No
 * state is kept between calls, so each call starts its tool afresh.
 */
#include "PdfReader.h"

#include "support/DocsPictures.h"
#include "support/TestSupport.h"

#include <boost/filesystem.hpp>

#include <cstdio>
#include <sstream>
#include <stdexcept>

namespace ReportTest
{
std::string run(const std::string& commandLine)
{
    // popen() starts a shell, so a program that is not installed still gives a pipe; it shows
    // later as a status that is not zero. The pipe carries standard output alone.
    FILE* pipe = ::popen(commandLine.c_str(), "r");
    if (pipe == nullptr)
        throw std::runtime_error("cannot run " + commandLine);
    std::string out;
    char buffer[4096];
    std::size_t n;
    // Reading goes on to the end of the output before pclose(), so the tool can finish writing.
    // fread() with a byte count keeps zero bytes too.
    while ((n = std::fread(buffer, 1, sizeof(buffer), pipe)) > 0)
        out.append(buffer, n);
    const int status = ::pclose(pipe);
    // The status is in the form of wait(): an exit code of 1 is told as 256. qpdf's exit code for
    // mere warnings, 3, throws as well.
    if (status != 0)
        throw std::runtime_error(commandLine + " failed with status " + std::to_string(status));
    return out;
}

unsigned int pageCount(const std::string& pdf)
{
    const std::string info = run("pdfinfo '" + pdf + "'");
    // The leading line break ties the caption to the start of a line, so a title holding "Pages:"
    // is not taken for it. The 7 skipped below are that break and the six characters of "Pages:";
    // stoul() passes over the padding.
    const std::size_t at = info.find("\nPages:");
    if (at == std::string::npos)
        throw std::runtime_error("pdfinfo gives no page count for " + pdf);
    return static_cast<unsigned int>(std::stoul(info.substr(at + 7)));
}

std::string pageText(const std::string& pdf, unsigned int page)
{
    const std::string p = std::to_string(page);
    // The same page as first and last limits the output to it, and the final "-" sends the text to
    // standard output, where run() collects it.
    return run("pdftotext -enc UTF-8 -layout -f " + p + " -l " + p + " '" + pdf + "' -");
}

std::vector<std::string> lines(const std::string& text)
{
    std::vector<std::string> result;
    std::istringstream in(text);
    std::string line;
    // Blank lines are kept, but a final line break adds none: "a\n\nb\n" gives three lines.
    while (std::getline(in, line))
        result.push_back(line);
    return result;
}

std::string lineWith(const std::string& text, const std::string& caption)
{
    for (const std::string& line : lines(text))
        if (line.find(caption) != std::string::npos)
            return line;
    return std::string();
}

std::string valueAfter(const std::string& text, const std::string& caption)
{
    const std::string line = lineWith(text, caption);
    // The marker names the caption, so a failed comparison in a test tells what was not found.
    if (line.empty())
        return "<no line with " + caption + ">";
    std::string value;
    // Of "Energy  12 345 kWh", the caption "Energy" leaves "12345kWh". Just the plain space is
    // dropped; a no-break space stays.
    for (char c : line.substr(line.find(caption) + caption.size()))
        if (c != ' ')
            value += c;
    return value;
}

namespace
{
double attribute(const std::string& tag, const std::string& name)
{
    const std::size_t at = tag.find(name + "=\"");
    // The 2 covers the equals sign and the opening quote; stod() stops at the closing one. The
    // attribute must be present in the tag.
    return std::stod(tag.substr(at + name.size() + 2));
}

std::string unescapeXml(std::string text)
{
    // The ampersand comes last: "&amp;lt;" must end as the text "&lt;", and would become "<" if it
    // were replaced first.
    const std::pair<const char*, const char*> entities[] = {
        {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&amp;", "&"}};
    for (const auto& entity : entities)
        for (std::size_t at; (at = text.find(entity.first)) != std::string::npos;)
            text.replace(at, std::string(entity.first).size(), entity.second);
    return text;
}

// The content stream of one page in the QDF form of the file.
std::string contentStream(const std::string& pdf, unsigned int page)
{
    TestSupport::TemporaryDirectory folder;
    const std::string qdf = folder.file("qdf.pdf");
    run("qpdf --qdf --object-streams=disable '" + pdf + "' '" + qdf + "'");
    const std::string text = TestSupport::readFile(qdf);
    // The line break ends the number, so page 1 does not match the marker of page 10.
    const std::string marker = "%% Contents for page " + std::to_string(page) + "\n";
    const std::size_t at = text.find(marker);
    if (at == std::string::npos)
        throw std::runtime_error("no content stream for page " + std::to_string(page));
    // 7 is the length of "stream\n": the content begins just after the keyword.
    const std::size_t begin = text.find("stream\n", at) + 7;
    const std::size_t end = text.find("endstream", begin);
    return text.substr(begin, end - begin);
}
} // namespace

std::vector<Word> pageWords(const std::string& pdf, unsigned int page)
{
    const std::string p = std::to_string(page);
    const std::string html = run("pdftotext -enc UTF-8 -bbox -f " + p + " -l " + p + " '" + pdf + "' -");
    std::vector<Word> words;
    for (std::size_t at = 0; (at = html.find("<word ", at)) != std::string::npos;)
    {
        const std::size_t close = html.find('>', at);
        const std::size_t end = html.find("</word>", close);
        const std::string tag = html.substr(at, close - at);
        words.push_back({unescapeXml(html.substr(close + 1, end - close - 1)), attribute(tag, "xMin"),
                         attribute(tag, "yMin"), attribute(tag, "xMax"), attribute(tag, "yMax")});
        // Resuming at the closing tag lets the search advance to the next word.
        at = end;
    }
    return words;
}

std::vector<PathOp> pagePaths(const std::string& pdf, unsigned int page)
{
    std::vector<PathOp> paths;
    for (const PathOp& path : pagePaintings(pdf, page))
        if (path.paint == "S" || path.paint == "B")
            paths.push_back(path);
    return paths;
}

std::vector<PathOp> pagePaintings(const std::string& pdf, unsigned int page)
{
    std::istringstream in(contentStream(pdf, page));
    std::vector<PathOp> paths;
    std::vector<double> operands;
    // Black and a width of 1 are what PDF sets at the start of a page, for paths painted before
    // any colour or width operator.
    std::vector<double> stroke{0, 0, 0}, fill{0, 0, 0};
    double width = 1.0;
    bool dashed = false;
    // lineWidth and dashed hold no value yet; they are filled in when a path is painted, before
    // anything reads them.
    PathOp current;
    bool inText = false;
    std::string token;
    while (in >> token)
    {
        if (token == "BT")
            inText = true;
        if (token == "ET")
            inText = false;
        // Text objects are passed over, since a shown string split at its blanks could yield a
        // token such as "S" or "f" that would read as a painting.
        if (inText || token == "ET")
        {
            operands.clear();
            continue;
        }
        char* end = nullptr;
        const double number = std::strtod(token.c_str(), &end);
        // A number must take up the whole token; anything else is treated as an operator or an
        // array. Operands come before their operator, so they are gathered until one arrives.
        if (end != token.c_str() && *end == '\0')
        {
            operands.push_back(number);
            continue;
        }
        if (token == "[")
        {
            // Dash array: "[ 3 ] 1 d" or "[ ] 0 d".
            std::string inner;
            unsigned int count = 0;
            while (in >> inner && inner != "]")
                ++count;
            dashed = count > 0;
            operands.clear();
            continue;
        }
        // The bracket may touch its content: "[3 2] 0 d" arrives as "[3", which means dashed, and
        // the leftover "2]" is no number and is dropped as an unknown operator.
        if (token.front() == '[')
        {
            dashed = token != "[]";
            operands.clear();
            continue;
        }
        if (token == "RG" && operands.size() >= 3)
            stroke.assign(operands.end() - 3, operands.end());
        else if (token == "rg" && operands.size() >= 3)
            fill.assign(operands.end() - 3, operands.end());
        else if (token == "w" && !operands.empty())
            width = operands.back();
        else if ((token == "m" || token == "l") && operands.size() >= 2)
            current.points.emplace_back(operands[operands.size() - 2], operands.back());
        else if (token == "re" && operands.size() >= 4)
        {
            // "10 20 30 40 re" gives (10,20), (40,20), (40,60), (10,60) and (10,20) again, closing
            // the outline.
            const double x = operands[operands.size() - 4], y = operands[operands.size() - 3];
            const double w = operands[operands.size() - 2], h = operands.back();
            current.points.insert(current.points.end(), {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}, {x, y}});
        }
        else if (token == "S" || token == "B" || token == "f")
        {
            // Colours, width and dash are taken as they stand at the painting operator, not when
            // the path was begun.
            current.paint = token;
            current.strokeColour = stroke;
            current.fillColour = fill;
            current.lineWidth = width;
            current.dashed = dashed;
            paths.push_back(current);
            // Emptied so that the points just painted do not return in the next path; the colours
            // and width live outside and carry on.
            current = PathOp();
        }
        // Operators without a branch above end here too, so their operands never reach the next
        // one.
        operands.clear();
    }
    return paths;
}

unsigned int pageImages(const std::string& pdf, unsigned int page)
{
    std::istringstream in(contentStream(pdf, page));
    unsigned int count = 0;
    std::string token;
    // An image drawn twice counts twice.
    while (in >> token)
        count += token == "Do" ? 1 : 0;
    return count;
}

std::vector<FontInfo> documentFonts(const std::string& pdf)
{
    // Two heading lines, then one font a line: name, type (one or two words),
    // encoding, then "yes"/"no" for embedded, subset and Unicode map, and the
    // object's number and generation.
    std::vector<FontInfo> fonts;
    const std::vector<std::string> rows = lines(run("pdffonts '" + pdf + "'"));
    for (std::size_t r = 2; r < rows.size(); ++r)
    {
        std::istringstream in(rows[r]);
        std::vector<std::string> words;
        for (std::string word; in >> word;)
            words.push_back(word);
        if (words.size() < 7)
            continue;
        // Fields are counted from the end because the type varies in length. For "ABCDEF+Sans CID
        // TrueType Identity-H yes yes yes 8 0", n is 9: the encoding is word 3, embedded word 4,
        // subset word 5, and the type joins words 1 and 2.
        const std::size_t n = words.size();
        FontInfo font;
        font.name = words[0];
        font.embedded = words[n - 5] == "yes";
        font.subset = words[n - 4] == "yes";
        font.encoding = words[n - 6];
        for (std::size_t i = 1; i + 6 < n; ++i)
            font.type += (i > 1 ? " " : "") + words[i];
        fonts.push_back(font);
    }
    return fonts;
}

std::string documentInfo(const std::string& pdf, const std::string& field)
{
    const std::string line = lineWith(run("pdfinfo -enc UTF-8 '" + pdf + "'"), field + ":");
    // lineWith() also matches a caption in the middle of a line; such a line, or no line at all,
    // gives an empty text.
    if (line.compare(0, field.size() + 1, field + ":") != 0)
        return std::string();
    const std::size_t start = line.find_first_not_of(' ', field.size() + 1);
    return start == std::string::npos ? std::string() : line.substr(start);
}

void renderPages(const std::string& pdf, const std::string& name)
{
    boost::filesystem::create_directories(ORVENTA_SCREENSHOT_DIR);
    // pdftoppm takes a path prefix and adds the page number and extension itself. At 90 dots an
    // inch a point is 1.25 pixels.
    run("pdftoppm -png -r 90 '" + pdf + "' '" + std::string(ORVENTA_SCREENSHOT_DIR) + "/" + name + "'");
    TestSupport::expectDocsPicturesCurrent(name);
}
} // namespace ReportTest
