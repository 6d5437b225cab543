#pragma once
// What an XML reader that is no part of the program (expat, the parser of
// Debian's libexpat) reads in a document: whether it is well-formed in the
// encoding it declares, and the text of each element, in UTF-8 as the reader
// gives it (its line ends "\r\n" read as "\n", as every XML reader reads them).

#include <string>
#include <utility>
#include <vector>

namespace IndependentXml
{
struct C_Read
{
    // Why the document is not well-formed, with the line ("" when it is).
    std::string m_Error;
    // Every element, in the order of the document: its path from the root
    // ("boost_serialization/object/m_Comment") and its own text.
    std::vector<std::pair<std::string, std::string>> m_Texts;

    // The text of the first element of path ("" when there is none).
    std::string text(const std::string& path) const;
    // Whether an element holds text as its own text.
    bool holds(const std::string& text) const;
};

C_Read read(const std::string& document);
C_Read readFile(const std::string& path);
} // namespace IndependentXml
