// The encoding of the system's XML files: texts of the system (Windows-1252
// inside) are written in UTF-8, the encoding the archive's header declares,
// and read back from UTF-8 files and from the Windows-1252 files written
// before.

#include "foundation/C_CaracterSetConversions.h"
#include "foundation/C_CheckedXmlIArchive.h"
#include "foundation/C_Utf8XmlOArchive.h"
#include "foundation/LostCharacters.h"
#include "support/IndependentXml.h"

#include <boost/archive/xml_oarchive.hpp>
#include <boost/serialization/base_object.hpp>
#include <boost/serialization/export.hpp>
#include <boost/serialization/map.hpp>
#include <boost/serialization/string.hpp>
#include <boost/serialization/utility.hpp>
#include <boost/serialization/vector.hpp>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <streambuf>
#include <string>
#include <vector>

namespace
{
typedef std::map<std::string, std::string> Labels;

// Keys and texts as the system holds them: accents, the euro sign and the
// typographic quotes of bytes 0x80 to 0x9F, a byte Windows-1252 leaves
// undefined, line breaks, and the characters the archive escapes.
const Labels LABELS = {
    {"LABEL_ETE", "\xC9t\xE9 \xE0 l'ombre"},
    {"LABEL_\xC9LAN", "12 \x80, \x93Pro\x94, \x9C"},
    {"LABEL_LINES", "one\r\ntwo\r\n"},
    {"LABEL_ESCAPED", "<&>\"'"},
    {"LABEL_UNDEFINED", std::string("\x81\x8D", 2)},
};

template <class Archive> std::string written(const Labels& labels)
{
    std::ostringstream out;
    {
        Archive archive(out);
        archive << boost::serialization::make_nvp("labels_list", labels);
    }
    return out.str();
}

Labels readLabels(std::istream& in, C_CheckedXmlIArchive::Texts texts)
{
    C_CheckedXmlIArchive archive(in, texts);
    Labels labels;
    archive >> boost::serialization::make_nvp("labels_list", labels);
    archive.finish();
    return labels;
}

Labels readLabels(const std::string& document,
                  C_CheckedXmlIArchive::Texts texts = C_CheckedXmlIArchive::Texts::SYSTEM_TEXTS)
{
    std::istringstream in(document);
    return readLabels(in, texts);
}

// Objects of every form the archive writes: a map of texts, a list, numbers,
// and pointers to a derived class (class name, object numbers, a second
// pointer to the same object, a null pointer).
struct Obstacle
{
    virtual ~Obstacle() = default;
    std::string m_Name;
    template <class Archive> void serialize(Archive& ar, const unsigned int)
    {
        ar& boost::serialization::make_nvp("m_Name", m_Name);
    }
};

struct Wall : Obstacle
{
    double m_Height = 0.0;
    template <class Archive> void serialize(Archive& ar, const unsigned int)
    {
        ar& boost::serialization::make_nvp("Obstacle", boost::serialization::base_object<Obstacle>(*this));
        ar& boost::serialization::make_nvp("m_Height", m_Height);
    }
};

struct Scene
{
    Labels m_Labels;
    std::vector<std::string> m_Names;
    int m_Count = 0;
    double m_Angle = 0.0;
    bool m_Shown = false;
    std::vector<std::shared_ptr<Wall>> m_Walls;
};

template <class Archive> void writeScene(Archive& archive, const Scene& scene)
{
    archive << boost::serialization::make_nvp("labels_list", scene.m_Labels);
    archive << boost::serialization::make_nvp("names", scene.m_Names);
    archive << boost::serialization::make_nvp("count", scene.m_Count);
    archive << boost::serialization::make_nvp("angle", scene.m_Angle);
    archive << boost::serialization::make_nvp("shown", scene.m_Shown);
    for (const std::shared_ptr<Wall>& wall : scene.m_Walls)
    {
        const Obstacle* obstacle = wall.get();
        archive << boost::serialization::make_nvp("obstacle", obstacle);
    }
}

// The document an archive writes for the scene; when interrupted, an
// exception leaves the archive's scope after the scene is written.
template <class Archive> std::string writtenScene(const Scene& scene, bool interrupted)
{
    std::ostringstream out;
    try
    {
        Archive archive(out);
        writeScene(archive, scene);
        if (interrupted)
            throw std::runtime_error("interrupted");
    }
    catch (const std::runtime_error&)
    {
    }
    return out.str();
}

// A stream that cannot be positioned (a pipe): its bytes are read once.
class OneWayBuffer : public std::streambuf
{
public:
    explicit OneWayBuffer(const std::string& bytes) : m_Bytes(bytes)
    {
        char* begin = &m_Bytes[0];
        setg(begin, begin, begin + m_Bytes.size());
    }

private:
    std::string m_Bytes;
};
} // namespace

BOOST_CLASS_EXPORT_GUID(Wall, "Wall")

// The archive writes the library's XML form exactly (header, elements,
// attributes, escapes), its texts in UTF-8: an XML reader that is no part of
// the program reads each text as it was typed.
TEST(Utf8XmlOArchive, WritesTheLibrarysFormWithItsTextsInUtf8)
{
    const std::string document = written<C_Utf8XmlOArchive>(LABELS);
    const std::string library = written<boost::archive::xml_oarchive>(LABELS);
    // The markup is ASCII: converting the whole of the library's document
    // converts its texts alone.
    EXPECT_EQ(document, C_CaracterSetConversions::windows1252ToUtf8(library));
    EXPECT_NE(document.find("encoding=\"UTF-8\""), std::string::npos);

    const IndependentXml::C_Read read = IndependentXml::read(document);
    ASSERT_EQ(read.m_Error, "");
    EXPECT_TRUE(read.holds("\xC3\x89t\xC3\xA9 \xC3\xA0 l'ombre"));
    EXPECT_TRUE(read.holds("LABEL_\xC3\x89LAN"));
    EXPECT_TRUE(read.holds("12 \xE2\x82\xAC, \xE2\x80\x9CPro\xE2\x80\x9D, \xC5\x93"));
    EXPECT_TRUE(read.holds("one\ntwo\n"));
    EXPECT_TRUE(read.holds("<&>\"'"));
    EXPECT_TRUE(read.holds("\xC2\x81\xC2\x8D"));

    // Boost's own XML archive writes the bytes of Windows-1252 under a header
    // that declares UTF-8, which a reader refuses.
    EXPECT_NE(IndependentXml::read(library).m_Error, "");
}

// A control character that XML 1.0 cannot hold never reaches the document,
// whatever text reaches the archive: it is written as "?", the tab and the
// line ends as they are, so that any XML reader reads the file.
TEST(Utf8XmlOArchive, AControlCharacterThatReachesTheArchiveIsWrittenAsAQuestionMark)
{
    const Labels controls = {
        {"LABEL_COMMENT", "Toit\x01sud\r\n\t30\xB0\x7F"},
        {std::string("LABEL_\x1F", 7), std::string("\x00\x08\x0B\x0C\x0E\x1F", 6)},
    };
    const std::string document = written<C_Utf8XmlOArchive>(controls);
    for (const char c : document)
        EXPECT_TRUE(static_cast<unsigned char>(c) >= 0x20 || c == '\t' || c == '\r' || c == '\n') << int(c);
    const IndependentXml::C_Read read = IndependentXml::read(document);
    ASSERT_EQ(read.m_Error, "");
    EXPECT_TRUE(read.holds("Toit?sud\n\t30\xC2\xB0\x7F"));
    EXPECT_TRUE(read.holds("LABEL_?"));
    EXPECT_TRUE(read.holds("??????"));
}

// A file that holds a control character that XML 1.0 cannot hold (raw, as
// another program may write it, or as a character reference) is read with
// "?" in its place, and the reading tells it (LostCharacters), whatever the
// file's encoding and however it is read.
TEST(CheckedXmlIArchive, AControlCharacterOfAFileIsReadAsAQuestionMarkAndTold)
{
    const Labels held = {{"LABEL_COMMENT", "Toit\x01sud \xE9t\xE9\t\x7F"}, {"LABEL_PLAIN", "Ok"}};
    const std::string windows1252 = written<boost::archive::xml_oarchive>(held);
    ASSERT_NE(windows1252.find('\x01'), std::string::npos);
    std::string reference = windows1252;
    reference.replace(reference.find('\x01'), 1, "&#1;");
    const std::string utf8 = C_CaracterSetConversions::windows1252ToUtf8(windows1252);
    const Labels kept = {{"LABEL_COMMENT", "Toit?sud \xE9t\xE9\t\x7F"}, {"LABEL_PLAIN", "Ok"}};
    const struct
    {
        const char* name;
        std::string document;
        bool oneWay;
    } cases[] = {
        {"Windows-1252", windows1252, false},
        {"UTF-8", utf8, false},
        {"a character reference", reference, false},
        {"Windows-1252 read once", windows1252, true},
        {"UTF-8 read once", utf8, true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        const LostCharacters::C_Scope lost;
        OneWayBuffer oneWay(c.document);
        std::istream oneWayStream(&oneWay);
        std::istringstream whole(c.document);
        EXPECT_EQ(readLabels(c.oneWay ? static_cast<std::istream&>(oneWayStream) : whole,
                             C_CheckedXmlIArchive::Texts::SYSTEM_TEXTS),
                  kept);
        EXPECT_EQ(lost.characters(), std::vector<unsigned int>{0x01});
        EXPECT_EQ(lost.texts(), std::vector<std::string>{"Toit?sud \xE9t\xE9\t\x7F"});
    }
}

// A file of local texts (the paths of the preferences and of the Earth
// model, which Boost's own archive writes) keeps the same rule: a control
// character, written raw by that archive or as a character reference, is read
// as "?" and told, the text as a text of the system. The letters of the path
// stay as written (UTF-8 here), since they are local text.
TEST(CheckedXmlIArchive, AControlCharacterOfALocalTextIsReadAsAQuestionMarkAndTold)
{
    const Labels held = {{"LABEL_PATH", "/home/l\xC3\xA9o/\x01" "Docs\x1F"}, {"LABEL_PLAIN", "/data/pv"}};
    const std::string raw = written<boost::archive::xml_oarchive>(held);
    ASSERT_NE(raw.find('\x01'), std::string::npos);
    std::string reference = raw;
    reference.replace(reference.find('\x01'), 1, "&#1;");
    for (const std::string& document : {raw, reference})
    {
        const LostCharacters::C_Scope lost;
        EXPECT_EQ(readLabels(document, C_CheckedXmlIArchive::Texts::AS_WRITTEN),
                  (Labels{{"LABEL_PATH", "/home/l\xC3\xA9o/?Docs?"}, {"LABEL_PLAIN", "/data/pv"}}));
        EXPECT_EQ(lost.characters(), (std::vector<unsigned int>{0x01, 0x1F}));
        EXPECT_EQ(lost.texts(), std::vector<std::string>{"/home/l\xE9o/?Docs?"});
    }
}

// The texts of the system read back byte for byte from a UTF-8 file and from
// a Windows-1252 one (Boost's own XML archive); a reader of local texts
// (paths) takes the bytes as written.
TEST(CheckedXmlIArchive, ReadsTheTextsOfTheSystemFromUtf8AndFromWindows1252Files)
{
    EXPECT_EQ(readLabels(written<C_Utf8XmlOArchive>(LABELS)), LABELS);
    EXPECT_EQ(readLabels(written<boost::archive::xml_oarchive>(LABELS)), LABELS);

    const Labels paths = {{"LABEL_PATH", "/home/l\xC3\xA9o/Documents"}};
    const std::string local = written<boost::archive::xml_oarchive>(paths);
    EXPECT_EQ(readLabels(local, C_CheckedXmlIArchive::Texts::AS_WRITTEN), paths);
    EXPECT_EQ(readLabels(local, C_CheckedXmlIArchive::Texts::SYSTEM_TEXTS),
              (Labels{{"LABEL_PATH", "/home/l\xE9o/Documents"}}));
}

// The encoding is the file's, not each text's: a Windows-1252 file that
// holds one byte that is no UTF-8 is Windows-1252 throughout, even where a
// text of it reads as UTF-8 ("\xC3\xA9", A tilde and the copyright sign).
TEST(CheckedXmlIArchive, OneFileOneEncoding)
{
    const Labels before = {{"LABEL_A", "\xC3\xA9"}, {"LABEL_B", "\xE9t\xE9"}};
    EXPECT_EQ(readLabels(written<boost::archive::xml_oarchive>(before)), before);
    // An ASCII file is the same in both.
    const Labels ascii = {{"LABEL_A", "Ok"}};
    EXPECT_EQ(readLabels(written<boost::archive::xml_oarchive>(ascii)), ascii);
}

// A stream that cannot be looked through beforehand: each text is taken as
// UTF-8 when it is UTF-8, else as Windows-1252.
TEST(CheckedXmlIArchive, AStreamReadOnceTakesEachTextAsItIs)
{
    OneWayBuffer utf8(written<C_Utf8XmlOArchive>(LABELS));
    std::istream utf8Stream(&utf8);
    EXPECT_EQ(readLabels(utf8Stream, C_CheckedXmlIArchive::Texts::SYSTEM_TEXTS), LABELS);
    OneWayBuffer windows1252(written<boost::archive::xml_oarchive>(LABELS));
    std::istream windows1252Stream(&windows1252);
    EXPECT_EQ(readLabels(windows1252Stream, C_CheckedXmlIArchive::Texts::SYSTEM_TEXTS), LABELS);
}

// For the same objects the archive writes the very bytes of Boost's own XML
// archive, its texts converted from Windows-1252 to UTF-8 (an ASCII document
// unchanged): header, element names, escapes at every place of a text,
// numbers, class names and object numbers of pointers; and an archive that an
// exception leaves writes no closing tag, as the library's.
TEST(Utf8XmlOArchive, WritesTheBytesOfTheLibrarysArchive)
{
    auto wall = [](const std::string& name, double height) {
        std::shared_ptr<Wall> made = std::make_shared<Wall>();
        made->m_Name = name;
        made->m_Height = height;
        return made;
    };
    const std::shared_ptr<Wall> north = wall("North wall", 2.5);
    const std::shared_ptr<Wall> accented = wall("Mur \xE0 l'\xE9t\xE9 \x80", 3.25);
    const std::shared_ptr<Wall> escaped = wall("<&>\"'", -1.0);
    const std::string longText = [] {
        std::string text;
        for (int i = 0; i < 5000; ++i)
            text += "ab<\xE9&\"\x80'>";
        return text;
    }();

    struct Case
    {
        const char* what;
        Scene scene;
        bool ascii;
    };
    const std::vector<Case> cases = {
        {"ASCII texts", {{{"LABEL_A", "Ok"}, {"LABEL_B", "Two words"}}, {"one", "two"}, 3, 12.5, true, {north, north}}, true},
        {"Windows-1252 texts", {LABELS, {"\xC9t\xE9", "\x80\x9C"}, -7, 0.1, false, {accented, north, accented}}, false},
        {"escapes at every place",
         {{{"<", ">"}, {"&amp;", "a&&b"}, {"'\"'", "x\"y'z"}}, {"<<>>", "&", ""}, 0, -0.0, true, {escaped}},
         true},
        {"nothing to write", {{}, {}, 0, 0.0, false, {}}, true},
        {"empty texts", {{{"", ""}}, {"", ""}, 1, 1e300, true, {wall("", 0.0), nullptr}}, true},
        {"a long text", {{{"LABEL_LONG", longText}}, {longText}, 2, 3.0, false, {wall(longText, 1.0)}}, false},
    };

    for (const Case& c : cases)
        for (const bool interrupted : {false, true})
        {
            SCOPED_TRACE(std::string(c.what) + (interrupted ? ", interrupted" : ""));
            const std::string document = writtenScene<C_Utf8XmlOArchive>(c.scene, interrupted);
            const std::string library = writtenScene<boost::archive::xml_oarchive>(c.scene, interrupted);
            EXPECT_EQ(document, C_CaracterSetConversions::windows1252ToUtf8(library));
            if (c.ascii)
            {
                EXPECT_EQ(document, library);
            }
            EXPECT_EQ(document.find("</boost_serialization>") != std::string::npos, !interrupted);
            // A whole document is well-formed XML for a reader that is no part
            // of the program.
            if (!interrupted)
            {
                EXPECT_EQ(IndependentXml::read(document).m_Error, "");
            }
        }
}
