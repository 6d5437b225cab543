/*
 * Converts text between Windows-1252 and UTF-8 and reports the characters that cannot make the
 * journey. One table of 32 code points serves both directions: it is read by position one way and
 * searched the other way. The conversions to and from UTF-8 are thin wrappers over two loops,
 * toUtf8 and toLatin1, and differ in how they treat line ends, grouping spaces and the report of
 * losses. Bytes of a file are first judged by isUtf8Text, which decides whether they are decoded
 * or returned as they are.
 */
#include "foundation/C_CaracterSetConversions.h"

#include <algorithm>
#include <cstdio>

// Tables derived from the published Windows-1252 and Mac OS Roman code pages;
// a character missing from the target set maps to its inverted question mark.
const unsigned char C_CaracterSetConversions::ms_Latin1ToMacRomanConversionTable[128] = {
    0xDB, 0xC0, 0xE2, 0xC4, 0xE3, 0xC9, 0xA0, 0xE0, 0xF6, 0xE4, 0xC0, 0xDC, 0xCE, 0xC0, 0xC0, 0xC0,
    0xC0, 0xD4, 0xD5, 0xD2, 0xD3, 0xA5, 0xD0, 0xD1, 0xF7, 0xAA, 0xC0, 0xDD, 0xCF, 0xC0, 0xC0, 0xD9,
    0xCA, 0xC1, 0xA2, 0xA3, 0xC0, 0xB4, 0xC0, 0xA4, 0xAC, 0xA9, 0xBB, 0xC7, 0xC2, 0xC0, 0xA8, 0xF8,
    0xA1, 0xB1, 0xC0, 0xC0, 0xAB, 0xB5, 0xA6, 0xE1, 0xFC, 0xC0, 0xBC, 0xC8, 0xC0, 0xC0, 0xC0, 0xC0,
    0xCB, 0xE7, 0xE5, 0xCC, 0x80, 0x81, 0xAE, 0x82, 0xE9, 0x83, 0xE6, 0xE8, 0xED, 0xEA, 0xEB, 0xEC,
    0xC0, 0x84, 0xF1, 0xEE, 0xEF, 0xCD, 0x85, 0xC0, 0xAF, 0xF4, 0xF2, 0xF3, 0x86, 0xC0, 0xC0, 0xA7,
    0x88, 0x87, 0x89, 0x8B, 0x8A, 0x8C, 0xBE, 0x8D, 0x8F, 0x8E, 0x90, 0x91, 0x93, 0x92, 0x94, 0x95,
    0xC0, 0x96, 0x98, 0x97, 0x99, 0x9B, 0x9A, 0xD6, 0xBF, 0x9D, 0x9C, 0x9E, 0x9F, 0xC0, 0xC0, 0xD8};

const unsigned char C_CaracterSetConversions::ms_MacRomanToLatin1ConversionTable[128] = {
    0xC4, 0xC5, 0xC7, 0xC9, 0xD1, 0xD6, 0xDC, 0xE1, 0xE0, 0xE2, 0xE4, 0xE3, 0xE5, 0xE7, 0xE9, 0xE8,
    0xEA, 0xEB, 0xED, 0xEC, 0xEE, 0xEF, 0xF1, 0xF3, 0xF2, 0xF4, 0xF6, 0xF5, 0xFA, 0xF9, 0xFB, 0xFC,
    0x86, 0xB0, 0xA2, 0xA3, 0xA7, 0x95, 0xB6, 0xDF, 0xAE, 0xA9, 0x99, 0xB4, 0xA8, 0xBF, 0xC6, 0xD8,
    0xBF, 0xB1, 0xBF, 0xBF, 0xA5, 0xB5, 0xBF, 0xBF, 0xBF, 0xBF, 0xBF, 0xAA, 0xBA, 0xBF, 0xE6, 0xF8,
    0xBF, 0xA1, 0xAC, 0xBF, 0x83, 0xBF, 0xBF, 0xAB, 0xBB, 0x85, 0xA0, 0xC0, 0xC3, 0xD5, 0x8C, 0x9C,
    0x96, 0x97, 0x93, 0x94, 0x91, 0x92, 0xF7, 0xBF, 0xFF, 0x9F, 0xBF, 0x80, 0x8B, 0x9B, 0xBF, 0xBF,
    0x87, 0xB7, 0x82, 0x84, 0x89, 0xC2, 0xCA, 0xC1, 0xCB, 0xC8, 0xCD, 0xCE, 0xCF, 0xCC, 0xD3, 0xD4,
    0xBF, 0xD2, 0xDA, 0xDB, 0xD9, 0xBF, 0x88, 0x98, 0xAF, 0xBF, 0xBF, 0xBF, 0xB8, 0xBF, 0xBF, 0xBF};

namespace
{
// Code points of Windows-1252 bytes 0x80..0x9F; the five bytes that the code
// page leaves undefined map to the C1 control of the same value, as Windows does.
const unsigned int kHighControls[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Writes one to three bytes, so cp must not exceed 0xFFFF; toUtf8 passes only code points of
// Windows-1252, the highest being 0x2122. The euro sign, 0x20AC, becomes E2 82 AC.
void appendUtf8(std::string& out, unsigned int cp)
{
    if (cp < 0x80)
        out += static_cast<char>(cp);
    else if (cp < 0x800)
    {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
    else
    {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Decodes one UTF-8 sequence at text[i]; returns its length, 0 when invalid.
std::size_t decodeUtf8(const std::string& text, std::size_t i, unsigned int& cp)
{
    const unsigned char c = static_cast<unsigned char>(text[i]);
    std::size_t len = 0;
    // The lead bytes C0 and C1 could only begin overlong forms, and those above F4 only code
    // points past 0x10FFFF. Refusing them here is why the final test has no case for two bytes. A
    // continuation byte in the lead position is refused too.
    if (c >= 0xC2 && c <= 0xDF) { len = 2; cp = c & 0x1F; }
    else if (c >= 0xE0 && c <= 0xEF) { len = 3; cp = c & 0x0F; }
    else if (c >= 0xF0 && c <= 0xF4) { len = 4; cp = c & 0x07; }
    else return 0;
    // A sequence cut off by the end of the text is invalid; without this test the loop would read
    // past the end.
    if (i + len > text.size())
        return 0;
    for (std::size_t k = 1; k < len; ++k)
    {
        const unsigned char cc = static_cast<unsigned char>(text[i + k]);
        if ((cc & 0xC0) != 0x80)
            return 0;
        // Each continuation byte adds six bits: C3 A9 starts with cp = 3 and gives (3 << 6) | 0x29
        // = 0xE9.
        cp = (cp << 6) | (cc & 0x3F);
    }
    // Reject overlong forms and surrogates.
    if ((len == 3 && cp < 0x800) || (len == 4 && cp < 0x10000) || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF)
        return 0;
    return len;
}
} // namespace

unsigned int C_CaracterSetConversions::windows1252ToUnicode(unsigned char byte)
{
    // Only the bytes 0x80 to 0x9F differ from their code points; the others are returned
    // unchanged.
    if (byte >= 0x80 && byte < 0xA0)
        return kHighControls[byte - 0x80];
    return byte;
}

unsigned char C_CaracterSetConversions::unicodeToWindows1252(unsigned int codePoint)
{
    if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF))
        return static_cast<unsigned char>(codePoint);
    for (unsigned int i = 0; i < 32; ++i)
        if (kHighControls[i] == codePoint)
            return static_cast<unsigned char>(0x80 + i);
    // 0 means that Windows-1252 has no such character. It is also the true result for code point
    // 0, so callers deal with ASCII before they test for it.
    return 0;
}

namespace
{
// Windows-1252 -> UTF-8; joinLines: every "\r\n" becomes "\n".
std::string toUtf8(const std::string& text, bool joinLines)
{
    std::string out;
    // The extra quarter is only a guess at the growth from multi-byte characters; the string grows
    // further if needed.
    out.reserve(text.size() + text.size() / 4);
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (joinLines && c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            continue; // "\r\n" -> "\n": the "\n" is appended on the next pass
        appendUtf8(out, C_CaracterSetConversions::windows1252ToUnicode(c));
    }
    return out;
}
} // namespace

std::string C_CaracterSetConversions::Latin1ToLocal(const std::string& text) { return toUtf8(text, true); }

std::string C_CaracterSetConversions::windows1252ToUtf8(const std::string& text) { return toUtf8(text, false); }

namespace
{
// UTF-8 -> Windows-1252; newLines: every "\n" becomes "\r\n"; spaces: the
// spaces that group thousands become the no-break space. A character the
// texts cannot keep becomes "?"; lacking, when given, receives its code point.
std::string toLatin1(const std::string& text, bool newLines, bool spaces, std::vector<unsigned int>* lacking)
{
    std::string out;
    out.reserve(text.size() + 8);
    for (std::size_t i = 0; i < text.size();)
    {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == '\n' && newLines)
        {
            out += "\r\n";
            ++i;
            continue;
        }
        if (c < 0x80)
        {
            // Of the ASCII characters, only control characters can fail here; they are replaced
            // and reported like letters that the code page lacks.
            const bool kept = C_CaracterSetConversions::textsKeep(c);
            if (!kept && lacking != nullptr)
                lacking->push_back(c);
            out += kept ? static_cast<char>(c) : '?';
            ++i;
            continue;
        }
        unsigned int cp = 0;
        const std::size_t len = decodeUtf8(text, i, cp);
        if (len == 0)
        {
            // Only this one byte is passed over, so decoding resumes at the next one. The byte is
            // not reported as lacking.
            out += static_cast<char>(c); // not UTF-8: keep the byte as it is
            ++i;
            continue;
        }
        // The narrow no-break space (U+202F) and the figure space (U+2007).
        if (spaces && (cp == 0x202F || cp == 0x2007))
            cp = 0xA0;
        // ASCII was handled above, so 0 can only mean a missing character here. Without the spaces
        // option the two spaces above would end up as "?" too.
        const unsigned char b = C_CaracterSetConversions::unicodeToWindows1252(cp);
        if (b == 0 && lacking != nullptr)
            lacking->push_back(cp);
        out += b ? static_cast<char>(b) : '?';
        i += len;
    }
    return out;
}
} // namespace

const char* const C_CaracterSetConversions::UTF8_BYTE_ORDER_MARK = "\xEF\xBB\xBF";

std::string C_CaracterSetConversions::LocalToLatin1(const std::string& text)
{
    // Expects lines that end in a bare "\n", as Latin1ToLocal gives them: the "\r" of an existing
    // "\r\n" is kept and a second one is added.
    return toLatin1(text, true, false, nullptr);
}

bool C_CaracterSetConversions::isUtf8Text(const std::string& bytes)
{
    if (bytes.compare(0, 3, UTF8_BYTE_ORDER_MARK) == 0)
        return true;
    // Plain ASCII without the mark answers false, which costs nothing since its bytes read the
    // same either way. A single invalid sequence anywhere makes the whole text count as not UTF-8.
    bool beyondAscii = false;
    for (std::size_t i = 0; i < bytes.size();)
    {
        if (static_cast<unsigned char>(bytes[i]) < 0x80)
        {
            ++i;
            continue;
        }
        unsigned int cp = 0;
        const std::size_t len = decodeUtf8(bytes, i, cp);
        if (len == 0)
            return false;
        beyondAscii = true;
        i += len;
    }
    return beyondAscii;
}

std::string C_CaracterSetConversions::utf8ToWindows1252(const std::string& text, std::vector<unsigned int>* lacking)
{
    return toLatin1(text, false, false, lacking);
}

std::string C_CaracterSetConversions::Utf8ToLatin1(const std::string& text, std::size_t* lost)
{
    // Receives one entry per replaced character, repeats included, so its size is the number of
    // losses: the same missing letter twice counts as 2.
    std::vector<unsigned int> lacking;
    std::string out = toLatin1(text, false, true, &lacking);
    if (lost != nullptr)
        *lost = lacking.size();
    return out;
}

std::string C_CaracterSetConversions::fileTextToLatin1(const std::string& bytes, std::size_t* lost)
{
    // Set before the early return, so that a caller reads 0 when the bytes are returned unchanged.
    if (lost != nullptr)
        *lost = 0;
    if (!isUtf8Text(bytes))
        return bytes;
    // The mark must be cut off before the conversion: Windows-1252 lacks its character, so it
    // would show as a leading "?" and count as a loss.
    const bool marked = bytes.compare(0, 3, UTF8_BYTE_ORDER_MARK) == 0;
    return Utf8ToLatin1(marked ? bytes.substr(3) : bytes, lost);
}

bool C_CaracterSetConversions::textsKeep(unsigned int codePoint)
{
    // XML 1.0 (W3C, 2008, production [2] Char) allows no other control
    // character; every one of them is a byte of Windows-1252.
    if (codePoint < 0x20)
        return codePoint == '\t' || codePoint == '\n' || codePoint == '\r';
    return codePoint < 0x80 || unicodeToWindows1252(codePoint) != 0;
}

std::string C_CaracterSetConversions::keptWindows1252(const std::string& text, std::vector<unsigned int>* lacking)
{
    std::string kept = text;
    for (char& c : kept)
    {
        const unsigned char byte = static_cast<unsigned char>(c);
        // Every byte from 0x80 up maps to a code point that maps back, so only control characters
        // below 0x20 are replaced. The length stays the same, and the byte reported is also the
        // code point.
        if (textsKeep(windows1252ToUnicode(byte)))
            continue;
        if (lacking != nullptr)
            lacking->push_back(byte);
        c = '?';
    }
    return kept;
}

std::vector<unsigned int> C_CaracterSetConversions::charactersNotKept(const std::string& text)
{
    std::vector<unsigned int> each;
    // Run only for its list; the converted text is dropped. The loop below keeps the first
    // occurrence of each code point, in order of appearance.
    toLatin1(text, true, false, &each);
    std::vector<unsigned int> lacking;
    for (const unsigned int cp : each)
        if (std::find(lacking.begin(), lacking.end(), cp) == lacking.end())
            lacking.push_back(cp);
    return lacking;
}

std::string C_CaracterSetConversions::unicodeNotation(unsigned int codePoint)
{
    char text[16];
    // At least four digits, more when needed: 7 gives "U+0007" and 0x1F600 gives "U+1F600". Eight
    // digits, the most for 32 bits, still fit in the buffer.
    std::snprintf(text, sizeof text, "U+%04X", codePoint);
    return text;
}

std::string C_CaracterSetConversions::unicodeNotations(const std::vector<unsigned int>& codePoints)
{
    std::string named;
    // The separator goes before each entry but the first: 0x3A9 and 7 give "U+03A9, U+0007", and
    // an empty list gives an empty text.
    for (const unsigned int codePoint : codePoints)
        named += (named.empty() ? "" : ", ") + unicodeNotation(codePoint);
    return named;
}
