// The main road, end to end, on the real program: the sample project opened
// from the command line, recomputed and checked against the model, its report
// written, saved under a new name and read back, a damaged project file refused
// while the program keeps its project, and the program closed.

#include <gtest/gtest.h>

#include "app/project/ProgramRun.h"
#include "app/project/SampleProjectFile.h"
#include "foundation/C_CaracterSetConversions.h"
#include "geodesy/C_Earth.h"
#include "model/pv/C_PVProject.h"
#include "support/ProjectSamples.h"
#include "support/TestSupport.h"

#include <boost/filesystem.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace
{
using ProgramRun::C_Home;
using ProgramRun::C_Outcome;

std::string commandOutput(const std::string& command)
{
    std::string output;
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(::popen(command.c_str(), "r"), ::pclose);
    if (!pipe)
        return output;
    char buffer[4096];
    size_t read;
    while ((read = std::fread(buffer, 1, sizeof buffer, pipe.get())) > 0)
        output.append(buffer, read);
    return output;
}

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// The figures of the results page as the model gives them for the project:
// the project's members linked, the site's sun paths and every field's
// production computed.
struct C_ModelFigures
{
    double m_YearDC, m_YearAC, m_PeakPowerKW, m_Modules, m_Investment;
};

C_ModelFigures modelFigures(const std::string& projectFile)
{
    Geo::C_Earth earth;
    C_PVProject project;
    project.loadFromBinaryFile(projectFile);
    TestSupport::recomputeProject(project);
    C_PVFieldsGroup& group = project.getPVFields();
    return {group.getYearDCProduction(), group.getYearACProduction(), group.getPeakPower() * 0.001,
            static_cast<double>(group.getModulesCount()), project.getEconomicParameters().getTotalInvestment()};
}

void expectNear(double shown, double model, const char* name)
{
    EXPECT_NEAR(shown, model, 1e-9 * std::max(1.0, std::fabs(model))) << name;
}

TEST(MainRoad, TheSampleProjectIsComputedReportedSavedReadBackAndKeptAgainstADamagedFile)
{
    const std::string sample = ProjectTest::sampleProjectFile();
    ASSERT_FALSE(sample.empty()) << "no sample project shipped";
    C_Home home;
    ProgramRun::writePreferences(home, "English", false);
    const std::string report = home.documents() + "/Sample report.pdf";
    const std::string failedReport = home.path() + "/no such folder/report.pdf";
    const std::string renamed = home.documents() + "/Renamed project.orventa";
    const std::string damaged = home.path() + "/damaged.orventa";
    const std::string sampleBytes = TestSupport::readFile(sample);
    TestSupport::writeFile(damaged, sampleBytes.substr(0, sampleBytes.size() / 3));

    const C_Outcome outcome = ProgramRun::run(home, {sample},
                                              {
                                                  "results",                     // as read from the command line
                                                  "recompute", "results",        // recomputed
                                                  "answer-file " + report, "press report",
                                                  "answer-file " + failedReport, "press report",
                                                  "press manual",
                                                  "answer-file " + renamed, "press save",
                                                  "answer-file " + renamed, "press load", "results",
                                                  "answer-file " + damaged, "press load", "results",
                                                  "quit",
                                              });
    ASSERT_TRUE(outcome.m_Ended);
    EXPECT_EQ(outcome.m_ExitCode, 0);
    ASSERT_EQ(outcome.logged("done").size(), 17u) << outcome.m_Errors;

    // Four times the same project: read, recomputed, read back, kept.
    C_PVProject expected;
    expected.loadFromBinaryFile(sample);
    // The title names the project read from the command line (the window's
    // texts are UTF-8).
    EXPECT_EQ(outcome.logged("window"),
              std::vector<std::string>{C_CaracterSetConversions::Latin1ToLocal(expected.getName()) + " - Orventa v9.4"});
    EXPECT_EQ(outcome.logged("project"), std::vector<std::string>(4, expected.getName()));
    EXPECT_EQ(outcome.logged("fields"), std::vector<std::string>(4, std::to_string(expected.getPVFields().getFieldsCount())));

    // The results page against the model, for the project the program holds
    // (as saved: the selectors' copies of its site, station and economics).
    ASSERT_TRUE(boost::filesystem::exists(renamed));
    const C_ModelFigures model = modelFigures(renamed);
    const std::vector<std::string> values = outcome.logged("value");
    ASSERT_EQ(values.size() % 4, 0u);
    expectNear(outcome.value("YearDCProduction"), model.m_YearDC, "DC");
    expectNear(outcome.value("YearACProduction"), model.m_YearAC, "AC");
    expectNear(outcome.value("PeakPower"), model.m_PeakPowerKW, "kWp");
    expectNear(outcome.value("TotalModulesCount"), model.m_Modules, "modules");
    expectNear(outcome.value("TotalInvestment"), model.m_Investment, "investment");
    expectNear(outcome.value("YearACSpecificProduction"), 1000.0 * model.m_YearAC / (1000.0 * model.m_PeakPowerKW),
               "specific");
    // An installation in Europe yields 600 to 1600 kWh per kWp a year, its AC
    // output below its DC output.
    EXPECT_GT(outcome.value("YearACSpecificProduction"), 600.0);
    EXPECT_LT(outcome.value("YearACSpecificProduction"), 1600.0);
    EXPECT_LT(model.m_YearAC, model.m_YearDC);
    // The four reads of the figures agree: recompute, read back and refusal
    // change nothing.
    const size_t figures = values.size() / 4;
    for (size_t i = 0; i < figures; ++i)
        for (size_t run = 1; run < 4; ++run)
            EXPECT_EQ(values[run * figures + i], values[i]) << values[i];

    // The report: written, a PDF of the project, opened once; the report that
    // could not be written was told and not opened. Then the user manual.
    const std::vector<std::string> opened = outcome.logged("opened");
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0], report);
    const std::string manualEnd = "/Data/Tavrell/Doc/Doc_Orventa_Fr.pdf";
    EXPECT_EQ(opened[1].substr(opened[1].size() - std::min(opened[1].size(), manualEnd.size())), manualEnd);
    EXPECT_TRUE(boost::filesystem::exists(opened[1])) << opened[1];
    const std::string info = commandOutput("pdfinfo '" + report + "' 2>&1");
    EXPECT_TRUE(contains(info, "Pages:")) << info;
    const std::string text = commandOutput("pdftotext -layout '" + report + "' - 2>&1");
    EXPECT_TRUE(contains(text, C_CaracterSetConversions::Latin1ToLocal(expected.getName()))) << text.substr(0, 600);
    EXPECT_TRUE(contains(text, C_CaracterSetConversions::Latin1ToLocal(expected.getPVSite().getName())))
        << text.substr(0, 600);

    // Saved under the new name: the file holds the project.
    C_PVProject saved;
    saved.loadFromBinaryFile(renamed);
    EXPECT_EQ(saved.getName(), expected.getName());
    EXPECT_EQ(saved.getPVSite().getName(), expected.getPVSite().getName());
    EXPECT_EQ(saved.getMeteoStation().getName(), expected.getMeteoStation().getName());
    EXPECT_EQ(saved.getPVFields().getFieldsCount(), expected.getPVFields().getFieldsCount());

    // Two messages: the report that failed and the damaged project file.
    EXPECT_EQ(outcome.logged("alert").size(), 2u);
}
} // namespace
