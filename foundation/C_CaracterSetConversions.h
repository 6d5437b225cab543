#pragma once
// Conversions between the stored form of texts (Windows-1252, "\r\n" line ends)
// and the form handed to the toolkit (UTF-8 with "\n" line ends for FLTK on X11).

#include <cstddef>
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
    // the texts cannot keep (textsKeep) becomes "?". A byte that is not valid
    // UTF-8 is taken as a Windows-1252 byte already, so nothing is ever lost.
    static std::string LocalToLatin1(const std::string& text);

    // Whether the bytes of a text file are UTF-8: they begin with the UTF-8
    // byte-order mark, or they are valid UTF-8 and hold at least one
    // character beyond ASCII. Windows-1252 text with accents is almost never
    // valid UTF-8 ("\xE9t\xE9" is not), and ASCII reads the same either way.
    static bool isUtf8Text(const std::string& bytes);

    // UTF-8 -> Windows-1252 as LocalToLatin1, the line ends kept as they are.
    // The narrow no-break space and the figure space, with which spreadsheets
    // group thousands, become the no-break space. lost, when given, is set to
    // the number of characters that became "?".
    static std::string Utf8ToLatin1(const std::string& text, std::size_t* lost = nullptr);

    // The Windows-1252 text of a text file's bytes, whichever of the two the
    // file is written in: UTF-8 (isUtf8Text) converted by Utf8ToLatin1, its
    // byte-order mark dropped; otherwise the bytes as they are.
    static std::string fileTextToLatin1(const std::string& bytes, std::size_t* lost = nullptr);

    // The UTF-8 byte-order mark with which a file may begin.
    static const char* const UTF8_BYTE_ORDER_MARK;

    // Windows-1252 <-> Mac OS Roman tables for the upper half (0x80 + i).
    static const unsigned char ms_Latin1ToMacRomanConversionTable[128];
    static const unsigned char ms_MacRomanToLatin1ConversionTable[128];

    // The Unicode code point of a Windows-1252 byte, and the reverse (0 when absent).
    static unsigned int windows1252ToUnicode(unsigned char byte);
    static unsigned char unicodeToWindows1252(unsigned int codePoint);

    // The texts of files, as they are stored in them: Windows-1252 -> UTF-8
    // and back, every byte converted and line ends kept as they are. Back, a
    // character that the texts cannot keep (textsKeep) becomes "?", and a
    // byte that is not valid UTF-8 is kept as it is, as in LocalToLatin1.
    // lacking, when given, receives the code point of each character that
    // became "?", as often as it comes.
    static std::string windows1252ToUtf8(const std::string& text);
    static std::string utf8ToWindows1252(const std::string& text, std::vector<unsigned int>* lacking = nullptr);

    // Whether the program's texts keep a character (a code point): Windows-1252
    // holds it, and it is none of the control characters that XML 1.0, the
    // form of the program's files, cannot hold (those below U+0020 but the
    // tab and the two line ends). The one rule of what a text may hold: the
    // conversions from UTF-8 turn every other character into "?", a text
    // field refuses it, a file read tells it, and the XML writer never
    // writes it.
    static bool textsKeep(unsigned int codePoint);

    // The characters of a UTF-8 text that the texts cannot keep (textsKeep),
    // those that LocalToLatin1 would turn into "?": their code points, each
    // once, in the order they first come. A byte that is not valid UTF-8 is
    // none of them (LocalToLatin1 keeps it as it is).
    static std::vector<unsigned int> charactersNotKept(const std::string& text);

    // A Windows-1252 text as the texts keep it: each byte they cannot keep
    // (a control character, textsKeep) becomes "?", the others stay as they
    // are. lacking, when given, receives the code point of each byte that
    // became "?", as often as it comes.
    static std::string keptWindows1252(const std::string& text, std::vector<unsigned int>* lacking = nullptr);

    // A character as Unicode writes it: "U+" and its code point in upper-case
    // hexadecimal, at least four digits ("U+0141", "U+1F31E").
    static std::string unicodeNotation(unsigned int codePoint);
    // Characters as a list names them: each in that notation, joined by ", "
    // ("U+0141, U+017A").
    static std::string unicodeNotations(const std::vector<unsigned int>& codePoints);
};
