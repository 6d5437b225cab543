#pragma once
// Fixture of the tests that load altered files of the sample project: the
// default Earth model alive for the suite (as the program makes it at
// start-up), a fresh sample project for every test, no note of an earlier
// load left over, and a folder for the altered files.

#include "catalogue/LoadedValues.h"
#include "geodesy/C_Earth.h"
#include "model/pv/C_PVProject.h"
#include "support/ProjectSamples.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <regex>
#include <string>

class SampleProjectLoads : public ::testing::Test
{
protected:
    explicit SampleProjectLoads(unsigned int fieldsCount = 2) : m_FieldsCount(fieldsCount) {}

    static void SetUpTestSuite()
    {
        static Geo::C_Earth earth;
        (void)earth;
    }

    void SetUp() override
    {
        m_Project = TestSupport::makeSampleProject(m_FieldsCount);
        LoadedValues::takeNotes();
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

    TestSupport::TemporaryDirectory m_Folder;
    std::unique_ptr<C_PVProject> m_Project;

private:
    unsigned int m_FieldsCount;
};
