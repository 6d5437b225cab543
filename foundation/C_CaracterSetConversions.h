#pragma once
// Conversions between the stored form of texts (Windows-1252, "\r\n" line ends)
// and the form handed to the toolkit (UTF-8 with "\n" line ends for FLTK on X11).

#include <string>
#include <vector>

class C_CaracterSetConversions
{
public:
    C_CaracterSetConversions() = delete;

    // Windows-1252 -> UTF-8; every byte is converted (0x80 is the euro sign)
    // and "\r\n" becomes "\n". A lone "\r" or "\n" stays as it is.
    static std::string Latin1ToLocal(const std::string& text);

    // UTF-8 -> Windows-1252; every "\n" becomes "\r\n" and a character that
    // Windows-1252 lacks becomes "?". A byte that is not valid UTF-8 is taken
    // as a Windows-1252 byte already, so nothing is ever lost.
    static std::string LocalToLatin1(const std::string& text);

    // Windows-1252 <-> Mac OS Roman tables for the upper half (0x80 + i).
    static const unsigned char ms_Latin1ToMacRomanConversionTable[128];
    static const unsigned char ms_MacRomanToLatin1ConversionTable[128];

    // The Unicode code point of a Windows-1252 byte, and the reverse (0 when absent).
    static unsigned int windows1252ToUnicode(unsigned char byte);
    static unsigned char unicodeToWindows1252(unsigned int codePoint);

    // The characters of a UTF-8 text that Windows-1252 lacks, those that
    // LocalToLatin1 would turn into "?": their code points, each once, in the
    // order they first come. A byte that is not valid UTF-8 is none of them
    // (LocalToLatin1 keeps it as it is).
    static std::vector<unsigned int> charactersLackingInWindows1252(const std::string& text);

    // A character as Unicode writes it: "U+" and its code point in upper-case
    // hexadecimal, at least four digits ("U+0141", "U+1F31E").
    static std::string unicodeNotation(unsigned int codePoint);
};
