// Build-time tool: turns the editable tables under data/ into the XML archives
// the program reads at run time.
//
// A table is a UTF-8 text file. Its first line names the archive to write:
//   #archive labels_list     key<TAB>text lines -> std::map<std::string, std::string>
//   #archive languagelist    one name per line  -> std::vector<std::string>
//   #archive codemap <Name>  code<TAB>text lines -> std::map<unsigned int, std::string>
//                            stored under the element <Name>
//   #archive namelist <Name> name<TAB>id lines  -> std::map<std::string, unsigned int>
//                            stored under the element <Name> (type and
//                            manufacturer lists of the catalogue kinds)
// Other lines starting with '#' and empty lines are ignored. In a text, "\n"
// (backslash, n) stands for a line break and "\t" for a tab. Texts become
// texts of the system (Windows-1252, "\r\n" line ends), which the archive
// writes in UTF-8, as its header declares (C_Utf8XmlOArchive).
//
// Usage: DataArchiveGenerator <table> <archive.xml>

#include "foundation/C_CaracterSetConversions.h"
#include "foundation/C_Utf8XmlOArchive.h"

#include <boost/serialization/map.hpp>
#include <boost/serialization/nvp.hpp>
#include <boost/serialization/string.hpp>
#include <boost/serialization/utility.hpp>
#include <boost/serialization/vector.hpp>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{
std::string unescape(const std::string& text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        if (text[i] == '\\' && i + 1 < text.size())
        {
            const char next = text[i + 1];
            if (next == 'n') { out += '\n'; ++i; continue; }
            if (next == 't') { out += '\t'; ++i; continue; }
            if (next == '\\') { out += '\\'; ++i; continue; }
        }
        out += text[i];
    }
    return C_CaracterSetConversions::LocalToLatin1(out);
}

struct Table
{
    std::string kind;
    std::vector<std::pair<std::string, std::string>> rows; // (key, text); key only for lists
};

Table readTable(const std::string& path)
{
    std::ifstream in(path);
    if (!in)
        throw std::runtime_error("cannot open " + path);
    Table table;
    std::string line;
    int lineNumber = 0;
    while (std::getline(in, line))
    {
        ++lineNumber;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.rfind("#archive ", 0) == 0 && table.kind.empty())
        {
            table.kind = line.substr(9);
            continue;
        }
        if (line.empty() || line[0] == '#')
            continue;
        const std::size_t tab = line.find('\t');
        if (tab == std::string::npos)
            table.rows.emplace_back(unescape(line), std::string());
        else
            table.rows.emplace_back(unescape(line.substr(0, tab)), unescape(line.substr(tab + 1)));
        if (table.kind == "labels_list" && tab == std::string::npos)
            throw std::runtime_error(path + ":" + std::to_string(lineNumber) + ": missing TAB between key and text");
    }
    if (table.kind.empty())
        throw std::runtime_error(path + ": first line must be '#archive <kind>'");
    return table;
}

// Writes the archive of the table to temporary; output only names it in errors.
void writeContent(const Table& table, const std::string& output, const std::string& temporary)
{
    std::ofstream out(temporary, std::ios::binary);
    if (!out)
        throw std::runtime_error("cannot write " + temporary);
    {
        C_Utf8XmlOArchive archive(out);
        if (table.kind == "labels_list")
        {
            std::map<std::string, std::string> labels;
            for (const auto& row : table.rows)
                if (!labels.emplace(row.first, row.second).second)
                    throw std::runtime_error("duplicate key " + row.first + " in " + output);
            archive << boost::serialization::make_nvp("labels_list", labels);
        }
        else if (table.kind == "languagelist")
        {
            std::vector<std::string> names;
            for (const auto& row : table.rows)
                names.push_back(row.first);
            archive << boost::serialization::make_nvp("languagelist", names);
        }
        else if (table.kind.rfind("codemap ", 0) == 0)
        {
            const std::string element = table.kind.substr(8);
            std::map<unsigned int, std::string> names;
            for (const auto& row : table.rows)
            {
                std::size_t used = 0;
                const unsigned long code = std::stoul(row.first, &used);
                if (used != row.first.size() || code > 0xFFFFFFFFul)
                    throw std::runtime_error("bad code '" + row.first + "' in " + output);
                if (!names.emplace(static_cast<unsigned int>(code), row.second).second)
                    throw std::runtime_error("duplicate code " + row.first + " in " + output);
            }
            archive << boost::serialization::make_nvp(element.c_str(), names);
        }
        else if (table.kind.rfind("namelist ", 0) == 0)
        {
            const std::string element = table.kind.substr(9);
            std::map<std::string, unsigned int> ids;
            for (const auto& row : table.rows)
            {
                std::size_t used = 0;
                const unsigned long id = std::stoul(row.second, &used);
                if (row.second.empty() || used != row.second.size() || id > 0xFFFFFFFFul)
                    throw std::runtime_error("bad id '" + row.second + "' in " + output);
                if (!ids.emplace(row.first, static_cast<unsigned int>(id)).second)
                    throw std::runtime_error("duplicate name " + row.first + " in " + output);
            }
            archive << boost::serialization::make_nvp(element.c_str(), ids);
        }
        else
            throw std::runtime_error("unknown archive kind '" + table.kind + "'");
    }
    out.close();
    if (out.fail())
        throw std::runtime_error("cannot write " + temporary);
}

void writeArchive(const Table& table, const std::string& output)
{
    const std::string temporary = output + ".tmp";
    try
    {
        writeContent(table, output, temporary);
        if (std::rename(temporary.c_str(), output.c_str()) != 0)
            throw std::runtime_error("cannot rename " + temporary);
    }
    catch (...)
    {
        // A refused table leaves no partial archive behind.
        std::remove(temporary.c_str());
        throw;
    }
}
} // namespace

int main(int argc, char** argv)
{
    if (argc != 3)
    {
        std::cerr << "usage: DataArchiveGenerator <table> <archive.xml>\n";
        return 2;
    }
    try
    {
        writeArchive(readTable(argv[1]), argv[2]);
        return 0;
    }
    catch (const std::exception& e)
    {
        std::cerr << "DataArchiveGenerator: " << e.what() << '\n';
        return 1;
    }
}
