#pragma once
// Fixture of the tests that load altered files of the sample project: the
// default Earth model alive for the suite (as the program makes it at
// start-up), a fresh sample project for every test, no note of an earlier
// load left over, and a folder for the altered files.

#include "catalogue/LoadNotes.h"
#include "foundation/I_StringsLocalizer.h"
#include "geodesy/C_Earth.h"
#include "model/pv/C_PVProject.h"
#include "PvSamples.h"
#include "support/EnglishAfterwards.h"
#include "support/ProjectSamples.h"
#include "support/TestSupport.h"
#include "support/ProgramEarth.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

// The current language for the lifetime of the object, then English again.
using InLanguage = TestSupport::InLanguage;

class SampleProjectLoads : public ::testing::Test
{
protected:
    explicit SampleProjectLoads(unsigned int fieldsCount = 2) : m_FieldsCount(fieldsCount) {}

    static void SetUpTestSuite()
    {
        TestSupport::programEarth(); // the default Earth model, as start-up makes it
    }

    void SetUp() override
    {
        m_Project = TestSupport::makeSampleProject(m_FieldsCount);
        LoadNotes::take();
    }

    // The XML file of object as the program saves it, with the elements
    // <name>...</name> given value: every one, or the first alone when flags
    // holds format_first_only.
    template <class T>
    std::string xmlWith(const T& object, const std::string& name, const std::string& value,
                        std::regex_constants::match_flag_type flags = std::regex_constants::format_default)
    {
        const std::string path = m_Folder.file("object.xml");
        object.saveToFile(path);
        const std::string text = TestSupport::readFile(path);
        const std::regex element("<" + name + ">[^<]*</" + name + ">");
        EXPECT_TRUE(std::regex_search(text, element)) << name;
        TestSupport::writeFile(path,
                               std::regex_replace(text, element, "<" + name + ">" + value + "</" + name + ">", flags));
        return path;
    }

    // The note of path's load is exactly: a heading that names the file (and
    // no other line does), then told, one line each in their order. It calls
    // the file neither damaged nor gives a member's name.
    static void expectTold(const std::string& path, const std::vector<std::string>& told)
    {
        const std::string note = LoadNotes::take();
        EXPECT_EQ(occurrences(note, path), 1u) << note;
        std::vector<std::string> lines;
        std::istringstream in(note);
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        ASSERT_FALSE(lines.empty()) << "nothing told of " << path;
        EXPECT_NE(lines[0].find(path), std::string::npos) << note;
        EXPECT_EQ(std::vector<std::string>(lines.begin() + 1, lines.end()), told) << note;
        EXPECT_EQ(note.find("damaged"), std::string::npos) << note;
        EXPECT_EQ(note.find("endommag"), std::string::npos) << note;
        EXPECT_EQ(note.find(" m_"), std::string::npos) << note;
    }

    // The binary file at path with the 8 bytes of the number marker (as the
    // binary form stores a number) replaced by those of bad: every time they
    // come, or the first time only. The count replaced.
    static std::size_t replaceNumber(const std::string& path, double marker, double bad, bool firstOnly = false)
    {
        std::vector<std::uint8_t> bytes = PvSamples::readBytes(path);
        std::uint8_t from[sizeof(double)];
        std::uint8_t to[sizeof(double)];
        std::memcpy(from, &marker, sizeof from);
        std::memcpy(to, &bad, sizeof to);
        std::size_t count = 0;
        for (std::size_t at = 0; at + sizeof from <= bytes.size() && !(firstOnly && count > 0); ++at)
            if (std::memcmp(&bytes[at], from, sizeof from) == 0)
            {
                std::memcpy(&bytes[at], to, sizeof to);
                ++count;
            }
        PvSamples::writeBytes(path, bytes);
        return count;
    }

    // marked as the program saves it in binary form at path, with the number
    // marker it holds once (or the first time only, when firstOnly) replaced
    // by bad, then read into read.
    template <class T>
    static T readWithNumberReplaced(const T& marked, T read, const std::string& path, double marker, double bad,
                                    bool firstOnly = false)
    {
        marked.saveToBinaryFile(path);
        EXPECT_EQ(replaceNumber(path, marker, bad, firstOnly), 1u) << marker;
        EXPECT_NO_THROW(read.loadFromBinaryFile(path)) << marker;
        return read;
    }

    // The times part comes in text.
    static std::size_t occurrences(const std::string& text, const std::string& part)
    {
        std::size_t count = 0;
        for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
            ++count;
        return count;
    }

    TestSupport::TemporaryDirectory m_Folder;
    std::unique_ptr<C_PVProject> m_Project;

private:
    unsigned int m_FieldsCount;
};
