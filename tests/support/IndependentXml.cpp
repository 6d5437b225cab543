/*
 * Reads a document with expat into a flat list of pairs, element path and text, in the order the
 * elements start. The three callbacks share one C_Parse: its stack of open elements tells where a
 * new path begins and which element receives text.
 */
#include "support/IndependentXml.h"

#include "support/TestSupport.h"

#include <expat.h>

#include <memory>

namespace IndependentXml
{
namespace
{
struct C_Parse
{
    C_Read m_Read;
    // The indices in m_Read.m_Texts of the elements open, outermost first.
    std::vector<std::size_t> m_Open;
};

// With a open, a child b is recorded as "a/b". The stack holds indices because growing m_Texts may
// move its elements.
void XMLCALL started(void* data, const XML_Char* name, const XML_Char** /*attributes*/)
{
    C_Parse& parse = *static_cast<C_Parse*>(data);
    std::string path = parse.m_Open.empty() ? std::string() : parse.m_Read.m_Texts[parse.m_Open.back()].first + "/";
    path += name;
    parse.m_Open.push_back(parse.m_Read.m_Texts.size());
    parse.m_Read.m_Texts.emplace_back(path, std::string());
}

void XMLCALL ended(void* data, const XML_Char* /*name*/)
{
    static_cast<C_Parse*>(data)->m_Open.pop_back();
}

// Expat may deliver one text in several pieces, hence the append. In <a>x<b>y</b>z</a>, a ends up
// with "xz" and b with "y".
void XMLCALL characters(void* data, const XML_Char* text, int length)
{
    C_Parse& parse = *static_cast<C_Parse*>(data);
    if (!parse.m_Open.empty())
        parse.m_Read.m_Texts[parse.m_Open.back()].second.append(text, static_cast<std::size_t>(length));
}
} // namespace

// The first match wins when a path repeats. An absent element and an empty one both give an empty
// string.
std::string C_Read::text(const std::string& path) const
{
    for (const auto& element : m_Texts)
        if (element.first == path)
            return element.second;
    return std::string();
}

bool C_Read::holds(const std::string& text) const
{
    for (const auto& element : m_Texts)
        if (element.second == text)
            return true;
    return false;
}

C_Read read(const std::string& document)
{
    // The encoding is the one the document declares.
    const std::unique_ptr<XML_ParserStruct, void (*)(XML_Parser)> parser(XML_ParserCreate(nullptr), XML_ParserFree);
    C_Parse parse;
    XML_SetUserData(parser.get(), &parse);
    XML_SetElementHandler(parser.get(), started, ended);
    XML_SetCharacterDataHandler(parser.get(), characters);
    // XML_TRUE marks the final piece, so a document cut short is an error. Elements read before an
    // error stay in the result.
    if (XML_Parse(parser.get(), document.data(), static_cast<int>(document.size()), XML_TRUE) == XML_STATUS_ERROR)
        parse.m_Read.m_Error = std::string(XML_ErrorString(XML_GetErrorCode(parser.get()))) + ", line " +
                               std::to_string(XML_GetCurrentLineNumber(parser.get()));
    return parse.m_Read;
}

C_Read readFile(const std::string& path) { return read(TestSupport::readFile(path)); }
} // namespace IndependentXml
