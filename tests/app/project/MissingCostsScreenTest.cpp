// The costs the project cannot make, on the project screen and in its report,
// in English and in French: a stand-alone project whose module does not give
// its current at maximum power has no regulator count, no regulators cost and
// no total made from them (the field page, the economics' costs, the results
// page and the report), never a figure below 0, and a line names the field,
// the module and the value; once the current is given, the regulators are
// counted and costed again. A project of the shipped sample equipment, of
// neither module nor inverter priced, has both named at once, one line each.

#include "ProjectScreenTestSupport.h"

#include "SampleEquipment.h"
#include "catalogue/C_CommercialDatabaseBundle.h"
#include "app/project/C_PVFieldsGroupIhm.h"
#include "app/fields/C_PVFieldIhm.h"
#include "screens/editors/C_EconomicParametersIhm.h"
#include "screens/editors/C_EconomicParametersSelectorIhm.h"
#include "screens/results/report/PdfReader.h"
#include "screens/results/widgets/C_StationSeasonsNotice.h"
#include "support/EnglishAfterwards.h"
#include "support/LabelFit.h"
#include "support/ProjectSamples.h"
#include "support/ShippedSamples.h"

#include <FL/Fl_Scrollbar.H>

#include <boost/filesystem.hpp>

#include <algorithm>
#include <cctype>
#include <functional>
#include <memory>
#include <typeinfo>
#include <regex>
#include <string>
#include <vector>

namespace
{
// Windows-1252 to UTF-8, as pdftotext gives the report's words.
std::string utf8(const std::string& text)
{
    std::string out;
    for (unsigned char c : text)
    {
        if (c < 0x80)
        {
            out += static_cast<char>(c);
            continue;
        }
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

// A text's words joined by single spaces: the report wraps its notices.
std::string oneLine(const std::string& text)
{
    std::string out;
    bool space = false;
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        // A no-break space (UTF-8 C2 A0) is a space too.
        const bool noBreak = c == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) == 0xA0;
        if (c == ' ' || c == '\n' || c == '\r' || c == '\f' || c == '\t' || noBreak)
        {
            space = !out.empty();
            i += noBreak ? 1 : 0;
            continue;
        }
        if (space)
            out += ' ';
        space = false;
        out += static_cast<char>(c);
    }
    return out;
}

class MissingCostsScreen : public ProjectScreenTest::Fixture
{
protected:
    // The report written for the open project: its text, its pages rendered
    // under build/screenshots/<name>-<page>.png.
    std::string report(C_PVProjectIhm& screen, const std::string& name)
    {
        const std::string path = m_DataBase.file(name + ".pdf");
        m_Dialogs.answerFile(path);
        screen.m_GeneratePDFButton->do_callback();
        if (!boost::filesystem::exists(path))
            return std::string();
        ReportTest::renderPages(path, name);
        return ReportTest::run("pdftotext -enc UTF-8 -layout '" + path + "' -");
    }

    // Every label of the window fits its place and overlaps no other.
    void expectLabelsFit(const std::string& screenName)
    {
        showWindow();
        EXPECT_EQ(TestSupport::describeMisfits(screenName, TestSupport::findLabelMisfits(*m_Window)), "");
    }

    // The words on the results page and on both pages of the economics, each
    // page pictured as <name>-<page>.png and every label read whole.
    void expectNoticesSay(C_PVProjectIhm& screen, const std::string& words, const std::string& name)
    {
        const C_ResultsIhm& results = *screen.m_ResultsIhm;
        EXPECT_TRUE(results.missingCostsNotice().visible());
        EXPECT_EQ(results.missingCostsNotice().getLabel(), words);
        screen.m_Tabs->value(screen.m_ResultsPage);
        screenshot(name + "-results");
        expectLabelsFit(name + " results");

        C_EconomicParametersIhm& costs = *screen.m_EconomicsSelector->m_ObjectIhm;
        EXPECT_TRUE(costs.m_MissingCostsNotice->visible());
        EXPECT_EQ(costs.m_MissingCostsNotice->getLabel(), words);
        EXPECT_TRUE(costs.m_BasicNotice->visible());
        EXPECT_EQ(costs.m_BasicNotice->getLabel(), words);
        screen.m_Tabs->value(screen.m_EconomicsPage);
        costs.m_Tabs->value(costs.m_CostsPage);
        screenshot(name + "-economics-costs");
        expectLabelsFit(name + " costs");
        costs.m_Tabs->value(costs.m_BasicPage);
        screenshot(name + "-economics-basic");
        expectLabelsFit(name + " basic");
    }

    // Each line of the words in a box of its own in the report; its text.
    std::string expectReportSays(C_PVProjectIhm& screen, const std::string& words, const std::string& name)
    {
        const std::string written = report(screen, name + "-report");
        const std::string text = oneLine(written);
        EXPECT_NE(text, "");
        std::size_t start = 0;
        while (start != std::string::npos)
        {
            const std::size_t end = words.find('\n', start);
            EXPECT_NE(text.find(oneLine(utf8(words.substr(start, end - start)))), std::string::npos) << text;
            start = end == std::string::npos ? end : end + 1;
        }
        return written;
    }
};

// Every widget shown in the window, but the notice, its children and the
// groups that hold it.
void collectShown(Fl_Widget& widget, const Fl_Widget& notice, std::vector<const Fl_Widget*>& shown)
{
    if (!widget.visible() || &widget == &notice)
        return;
    Fl_Group* group = widget.as_group();
    if (group == nullptr || !notice.inside(group))
        shown.push_back(&widget);
    if (group != nullptr)
        for (int i = 0; i < group->children(); ++i)
            collectShown(*group->child(i), notice, shown);
}

// The notice stays in its room (the inside of the frame that holds it) and
// over no other widget shown with it; words taller than its room scroll, to
// their last line.
void expectInItsRoom(Fl_Window& window, const C_NoticeBox& notice, const Fl_Widget& room, const std::string& name)
{
    SCOPED_TRACE(name);
    ASSERT_TRUE(notice.visible());
    const int left = room.x() + Fl::box_dx(room.box()), top = room.y() + Fl::box_dy(room.box());
    EXPECT_GE(notice.x(), left);
    EXPECT_GE(notice.y(), top);
    EXPECT_LE(notice.x() + notice.w(), left + room.w() - Fl::box_dw(room.box()));
    EXPECT_LE(notice.y() + notice.h(), top + room.h() - Fl::box_dh(room.box()));
    std::vector<const Fl_Widget*> shown;
    collectShown(window, notice, shown);
    for (const Fl_Widget* other : shown)
    {
        if (other == &window)
            continue;
        const bool apart = other->x() >= notice.x() + notice.w() || notice.x() >= other->x() + other->w() ||
                           other->y() >= notice.y() + notice.h() || notice.y() >= other->y() + other->h();
        EXPECT_TRUE(apart) << "over a " << typeid(*other).name() << " at " << other->x() << ", " << other->y()
                           << (other->label() != nullptr ? std::string(" \"") + other->label() + "\"" : "");
    }
    EXPECT_EQ(notice.scrolls(), notice.wordsHeight() > notice.shownHeight());
    EXPECT_EQ(notice.scrollBar().visible() != 0, notice.scrolls());
    if (notice.scrolls())
    {
        EXPECT_EQ(notice.h(), notice.tallest());
        // Scrolled to its end, the last line is at the notice's bottom.
        EXPECT_EQ(notice.scrollBar().maximum(), notice.wordsHeight() - notice.shownHeight());
    }
}

// The stand-alone 24 V project of the sample 24 V, 40 A regulator, whose
// module does not give its current at maximum power.
std::unique_ptr<C_PVProject> standAloneWithoutImp(int strings)
{
    std::unique_ptr<C_PVProject> project = TestSupport::makeStandAlone24VProject(strings, SampleEquipment::regulator());
    project->getPVFields().getField(0).getPVModule().setI_pmax(-1.0);
    return project;
}

TEST_F(MissingCostsScreen, AModuleWithoutItsCurrentLeavesTheRegulatorsAndTheTotalsEmpty)
{
    const TestSupport::EnglishAfterwards back;
    const std::string english =
        "The module \"SunPeak 250 M60\" of the field \"Pan sud\" does not give its value \"Imp STC (A)\": the "
        "field's regulator count and the costs made from it are empty, and so are the economic results. Give it in "
        "the module's editor.";
    const std::string french =
        "Le module \xAB\xA0SunPeak 250 M60\xA0\xBB du champ \xAB\xA0Pan sud\xA0\xBB ne donne pas sa valeur \xAB\xA0Ipm STC (A)\xA0"
        "\xBB\xA0: le nombre de r\xE9gulateurs du champ et les co\xFBts qui en d\xE9pendent sont vides, ainsi que "
        "les r\xE9sultats \xE9" "conomiques. Donnez-la dans l'\xE9" "diteur du module.";
    // The count and the cost once the current is given, worked by hand:
    // ceil(8.17 A x 2 / 40 A) = 1 and ceil(8.17 A x 100 / 40 A) = ceil(20.43)
    // = 21 regulators, at 420 each.
    const struct
    {
        int m_Strings;
        const char* m_Count;
        const char* m_Cost;
    } cases[] = {{2, " 1", " 420.00"}, {100, " 21", " 8 820.00"}};
    for (const char* language : {"English", "Francais"})
        for (const auto& c : cases)
        {
            const std::string context = std::string(language) + ", " + std::to_string(c.m_Strings) + " strings";
            SCOPED_TRACE(context);
            I_StringsLocalizer::setLanguage(language);
            const std::string words = std::string(language) == "English" ? english : french;
            C_PVProjectIhm& screen = makeScreen();
            screen.project() = *standAloneWithoutImp(c.m_Strings);
            screen.onAfterLoad();
            ASSERT_NE(screen.m_EconomicsSelector->m_ObjectsBrowser->value(), 0);
            ASSERT_EQ(screen.project().getPVFields().getField(0).getParallelModulesCount(), c.m_Strings);
            const std::string name = std::string("standalone-without-imp-") + std::to_string(c.m_Strings) + "-" +
                                     language;

            // The field page: no count.
            C_PVFieldsGroupIhm& fields = *screen.m_FieldsGroupEditor;
            fields.fieldsList().select(1);
            fields.fieldsList().do_callback();
            C_PVFieldIhm& fieldPage = fields.fieldPage();
            EXPECT_TRUE(fieldPage.regulatorsCountOutput().visible());
            EXPECT_EQ(fieldPage.regulatorsCountOutput().getText(), "");
            EXPECT_GE(screen.project().getPVFields().getField(0).computeRegulatorsCount(), 0);
            screen.m_Tabs->value(screen.m_PVFieldsPage);
            screenshot(name + "-field");

            // The costs: no regulators cost, no balance of system, no total,
            // and no figure below 0; the notice names the value missing.
            C_EconomicParametersIhm& costs = *screen.m_EconomicsSelector->m_ObjectIhm;
            for (const C_ValueOutputWidget* none :
                 {costs.m_RegulatorsCostOutput, costs.m_BOSCostOutput, costs.m_TotalCostOutput,
                  costs.m_TotalTTCOutput, costs.m_InvestmentOutput, costs.m_EuroPerWattOutputs[7],
                  costs.m_EuroPerWattOutputs[11], costs.m_EuroPerWattOutputs[14]})
                EXPECT_EQ(none->getText(), "") << none->label();
            for (const C_ValueOutputWidget* output : costs.m_EuroPerWattOutputs)
                EXPECT_EQ(output->getText().find('-'), std::string::npos) << output->getText();
            for (const C_ValueOutputWidget* output :
                 {costs.m_ModulesCostOutput, costs.m_BatteriesCostOutput, costs.m_InvertersCostOutput})
                EXPECT_EQ(output->getText().find('-'), std::string::npos) << output->getText();
            // The results page: no investment.
            const C_ResultsIhm& results = *screen.m_ResultsIhm;
            EXPECT_EQ(results.totalInvestmentOutput().getText(), "");
            EXPECT_EQ(results.discountedEnergyCostOutput().getText(), "");
            // The same line on the three pages and in the report, where no
            // figure is below 0.
            expectNoticesSay(screen, words, name);
            const std::string text = expectReportSays(screen, words, name);
            // The last page, of the production and economic results (pages
            // apart by form feeds).
            const std::string lastPage = text.substr(text.rfind('\f', text.size() - 2) + 1);
            EXPECT_FALSE(std::regex_search(lastPage, std::regex("(^|\\s)-[0-9]"))) << lastPage;

            // The current given: counted and costed again, no line.
            screen.project().getPVFields().getField(0).getPVModule().setI_pmax(8.17);
            screen.recompute();
            fields.fieldsList().select(1);
            fields.fieldsList().do_callback();
            EXPECT_EQ(fields.fieldPage().regulatorsCountOutput().getText(), c.m_Count);
            EXPECT_EQ(costs.m_RegulatorsCostOutput->getText(), c.m_Cost);
            EXPECT_NE(costs.m_TotalCostOutput->getText(), "");
            EXPECT_NE(results.totalInvestmentOutput().getText(), "");
            EXPECT_FALSE(costs.m_MissingCostsNotice->visible());
            EXPECT_FALSE(costs.m_BasicNotice->visible());
            EXPECT_FALSE(results.missingCostsNotice().visible());
            EXPECT_EQ(oneLine(report(screen, name + "-given-report")).find(oneLine(utf8(words))), std::string::npos);
        }
}

// The sample project on the shipped sample module and inverter, which come
// from public records that give no price. Both are named at once, one line
// each, on the results page, on both pages of the economics and in the
// report, and every notice is read whole.
TEST_F(MissingCostsScreen, TheSampleProjectNamesItsModuleAndItsInverterAtOnce)
{
    const TestSupport::EnglishAfterwards back;
    for (const std::string language : {"English", "Francais"})
    {
        SCOPED_TRACE(language);
        I_StringsLocalizer::setLanguage(language);
        C_PVProjectIhm& screen = makeScreen();
        screen.project() = *TestSupport::makeSampleProject(1);
        C_PVField& sampleField = screen.project().getPVFields().getField(0);
        sampleField.setPVModule(TestSupport::shippedSample<C_PVModule>("Modules", "SPR-X21-345"));
        sampleField.setInverter(TestSupport::shippedSample<C_Inverter>("Inverters", "PVI-4.2-OUTD"));
        screen.onAfterLoad();
        const C_PVField& field = screen.project().getPVFields().getField(0);
        ASSERT_EQ(field.getPVModule().getUnitCost(), -1.0);
        ASSERT_EQ(field.getInverter().getUnitCost(), -1.0);
        const std::string module = field.getPVModule().getName();
        const std::string inverter = field.getInverter().getName();
        const std::string words =
            language == "English"
                ? "The module \"" + module +
                      "\" does not give its price: the costs made from it and the economic results are empty. "
                      "Give its price in the module's editor.\nThe inverter \"" + inverter +
                      "\" does not give its price: the costs made from it and the economic results are empty. "
                      "Give its price in the inverter's editor."
                : "Le module \xAB\xA0" + module +
                      "\xA0\xBB ne donne pas son prix\xA0: les co\xFBts qui en d\xE9pendent et les r\xE9sultats "
                      "\xE9" "conomiques sont vides. Donnez son prix dans l'\xE9" "diteur du module.\nL'onduleur "
                      "\xAB\xA0" + inverter +
                      "\xA0\xBB ne donne pas son prix\xA0: les co\xFBts qui en d\xE9pendent et les r\xE9sultats "
                      "\xE9" "conomiques sont vides. Donnez son prix dans l'\xE9" "diteur de l'onduleur.";
        const std::string name = "sample-project-without-prices-" + language;

        expectNoticesSay(screen, words, name);
        expectReportSays(screen, words, name);

        // A third line, read whole as well: the HV converter of a project
        // that sells through one, without its price.
        screen.project().setTypeId(1);
        screen.project().getHVConverter().setName("HT 20 kV");
        screen.project().getHVConverter().setUnitCost(-1.0);
        screen.recompute();
        const std::string converter =
            language == "English"
                ? "The HV converter \"HT 20 kV\" does not give its price: the costs made from it and the economic "
                  "results are empty. Give its price in the converter's editor."
                : "Le convertisseur HT \xAB\xA0HT 20 kV\xA0\xBB ne donne pas son prix\xA0: les co\xFBts qui en d\xE9pendent "
                  "et les r\xE9sultats \xE9" "conomiques sont vides. Donnez son prix dans l'\xE9" "diteur du "
                  "convertisseur.";
        expectNoticesSay(screen, words + "\n" + converter, name + "-three");
        expectReportSays(screen, words + "\n" + converter, name + "-three");
    }
}

// A design in progress: 3 or 6 fields, each of its own shipped sample module
// and inverter, none of them priced: two lines a field. On the results page
// and on both pages of the economics, every line is there and the notice
// stays in its room, over no other widget, scrolling when its lines need
// more; in the report every line is there, in its own frame above the
// footer, on as many pages as they take, each headed by its section.
// Pictured scrolled to the top and to the end.
TEST_F(MissingCostsScreen, EveryLineIsReadInItsRoomWhateverTheNumberOfFields)
{
    const char* const modules[] = {"Sharp ND-123UJF", "KD140GX-LFBS", "CS6K-280M",
                                   "JKM285M-60",      "TSM-285DD05A", "SW 300 Mono"};
    const char* const inverters[] = {"Galvo 1.5-1", "Galvo 2.5-1", "SB3.0-1SP", "SE3800H", "Primo 3.8-1", "SB3.8-1SP"};
    const TestSupport::EnglishAfterwards back;
    for (const std::string language : {"English", "Francais"})
        for (const unsigned int fieldsCount : {3u, 6u})
        {
            const std::string name = "unpriced-" + std::to_string(fieldsCount) + "-fields-" + language;
            SCOPED_TRACE(name);
            I_StringsLocalizer::setLanguage(language);
            C_PVProjectIhm& screen = makeScreen();
            screen.project() = *TestSupport::makeSampleProject(fieldsCount);
            for (unsigned int i = 0; i < fieldsCount; ++i)
            {
                C_PVField& field = screen.project().getPVFields().getField(static_cast<int>(i));
                field.setPVModule(TestSupport::shippedSample<C_PVModule>("Modules", modules[i]));
                field.setInverter(TestSupport::shippedSample<C_Inverter>("Inverters", inverters[i]));
            }
            screen.onAfterLoad();
            // Two lines a field, the module's and the inverter's.
            const std::vector<C_MissingCost> missing =
                CostFigures::missingCosts(screen.project().getEconomicParameters());
            ASSERT_EQ(missing.size(), 2 * fieldsCount);
            const std::string words = CostFigures::missingCostLines(missing);

            showWindow();
            C_ResultsIhm& results = *screen.m_ResultsIhm;
            C_EconomicParametersIhm& costs = *screen.m_EconomicsSelector->m_ObjectIhm;
            const struct
            {
                const char* m_Page;
                std::function<void()> m_Show;
                const C_NoticeBox& m_Notice;
                const Fl_Widget& m_Room;
            } pages[] = {
                {"results", [&] { screen.m_Tabs->value(screen.m_ResultsPage); }, results.missingCostsNotice(),
                 *results.missingCostsNotice().parent()},
                {"economics-costs",
                 [&] {
                     screen.m_Tabs->value(screen.m_EconomicsPage);
                     costs.m_Tabs->value(costs.m_CostsPage);
                 },
                 *costs.m_MissingCostsNotice, *costs.m_Tabs},
                {"economics-basic",
                 [&] {
                     screen.m_Tabs->value(screen.m_EconomicsPage);
                     costs.m_Tabs->value(costs.m_BasicPage);
                 },
                 *costs.m_BasicNotice, *costs.m_Tabs},
            };
            for (const auto& page : pages)
            {
                page.m_Show();
                FltkTest::settle();
                EXPECT_EQ(page.m_Notice.getLabel(), words) << page.m_Page;
                expectInItsRoom(*m_Window, page.m_Notice, page.m_Room, name + " " + page.m_Page);
                screenshot(name + "-" + page.m_Page);
                Fl_Scrollbar& scroll = page.m_Notice.scrollBar();
                if (page.m_Notice.scrolls())
                {
                    scroll.value(static_cast<int>(scroll.maximum()));
                    scroll.do_callback();
                    FltkTest::settle();
                    screenshot(name + "-" + page.m_Page + "-end");
                    scroll.value(0);
                    scroll.do_callback();
                }
                EXPECT_EQ(TestSupport::describeMisfits(name + " " + page.m_Page,
                                                       TestSupport::findLabelMisfits(*m_Window)),
                          "");
            }

            // The report: each line in a frame of its own, above the footer.
            expectReportSays(screen, words, name);
            const std::string pdf = m_DataBase.file(name + "-report.pdf");
            unsigned int frames = 0;
            const double footerTop = 3.2 / 2.54 * 72.0;
            for (unsigned int p = 1; p <= ReportTest::pageCount(pdf); ++p)
                for (const ReportTest::PathOp& path : ReportTest::pagePaths(pdf, p))
                {
                    if (path.strokeColour != std::vector<double>{0.8, 0.0, 0.0})
                        continue;
                    ++frames;
                    for (const auto& point : path.points)
                        EXPECT_GE(point.second, footerTop - 0.01) << "page " << p;
                }
            // The field notices of the field pages, if any, and the results
            // page's: at least a frame for each line, each frame (and the
            // words inside it) above the footer's logo.
            EXPECT_GE(frames, missing.size());
            // The last page, whose notices go on from the results page, says
            // which section it continues.
            const std::string heading =
                language == "English" ? "Economic results" : utf8("R\xE9sultats \xE9" "conomiques");
            const std::string lastPage = ReportTest::pageText(pdf, ReportTest::pageCount(pdf));
            EXPECT_NE(lastPage.find(heading), std::string::npos) << lastPage;
        }
}

// A count of a text in another.
std::size_t occurrences(const std::string& text, const std::string& part)
{
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++count;
    return count;
}

// The text of the report's results pages: from the one that shows the
// production results to the last (pages apart by form feeds).
std::string resultsPages(const std::string& report, const std::string& title)
{
    const std::size_t at = report.rfind(title);
    if (at == std::string::npos)
        return std::string();
    const std::size_t start = report.rfind('\f', at);
    return report.substr(start == std::string::npos ? 0 : start + 1);
}

// Each value not given whose figures are empty is named, once on each page
// and in the report's results: a life time (module, inverter, battery),
// which empties the indicators only; the module's power at STC, which the
// economics pages name by the module editor's "Pmax STC (W)" and which the
// results page and the report name in the field's notice only; the module's
// current of a battery-backed project, which both a check and the regulator
// count read, named once in the notice, with both of its consequences.
TEST_F(MissingCostsScreen, EachValueNotGivenIsNamedOnceOnEveryPage)
{
    const TestSupport::EnglishAfterwards back;
    I_StringsLocalizer::setLanguage(std::string("English"));
    // A battery-backed project: one field with its batteries and a 40 A regulator.
    const auto batteryBacked = [](C_PVProject& p) {
        p.setTypeId(2);
        C_PVField& field = p.getPVFields().getField(0);
        field.setBattery(TestSupport::gelBattery());
        field.setBatteriesCount(4);
        C_Regulator regulator = SampleEquipment::regulator();
        regulator.setUnitCost(120.0);
        field.setRegulator(regulator);
    };
    const struct
    {
        const char* m_Name;
        std::function<void(C_PVProject&)> m_Make;
        // The value as the line names it, and whether the economics' notice
        // of the results page names it (else the notice over the chart).
        const char* m_Value;
        bool m_InTheEconomics;
        // The investment has a value, only the indicators are empty.
        bool m_Investment;
    } cases[] = {
        {"the module's life time",
         [](C_PVProject& p) { p.getPVFields().getField(0).getPVModule().setLifeTime(-1.0); }, "Lifetime (years)", true,
         true},
        {"the inverter's life time",
         [](C_PVProject& p) { p.getPVFields().getField(0).getInverter().setLifeTime(-1.0); }, "Lifetime (years)", true,
         true},
        {"the battery's life time",
         [batteryBacked](C_PVProject& p) {
             batteryBacked(p);
             p.getPVFields().getField(0).getBattery().setLifeTime(-1.0);
         },
         "Lifetime (years)", true, true},
        {"the module's power at STC",
         [](C_PVProject& p) { p.getPVFields().getField(0).getPVModule().setP_STC(-1.0); }, "Pmax STC (W)", false,
         false},
        {"the module's current, battery-backed",
         [batteryBacked](C_PVProject& p) {
             batteryBacked(p);
             p.getPVFields().getField(0).getPVModule().setI_pmax(-1.0);
         },
         "Imp STC (A)", false, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.m_Name);
        C_PVProjectIhm& screen = makeScreen();
        screen.project() = *TestSupport::makeSampleProject(1);
        c.m_Make(screen.project());
        screen.onAfterLoad();
        // A file name of letters and hyphens.
        std::string name = std::string("value-not-given-") + c.m_Name;
        std::replace_if(name.begin(), name.end(), [](char ch) { return !std::isalnum(static_cast<unsigned char>(ch)); },
                        '-');
        const std::string value = std::string("\"") + c.m_Value + "\"";

        // The economics' pages: one line names the value.
        C_EconomicParametersIhm& costs = *screen.m_EconomicsSelector->m_ObjectIhm;
        EXPECT_EQ(occurrences(costs.m_MissingCostsNotice->getLabel(), value), 1u);
        EXPECT_EQ(occurrences(costs.m_BasicNotice->getLabel(), value), 1u);
        EXPECT_TRUE(costs.m_MissingCostsNotice->visible());

        // The results page: the value once, in one notice or the other.
        const C_ResultsIhm& results = *screen.m_ResultsIhm;
        const std::string economics =
            results.missingCostsNotice().visible() ? results.missingCostsNotice().getLabel() : std::string();
        const std::string chart =
            results.stationSeasonsNotice().visible() ? results.stationSeasonsNotice().getLabel() : std::string();
        EXPECT_EQ(occurrences(economics, value), c.m_InTheEconomics ? 1u : 0u) << economics;
        EXPECT_EQ(occurrences(economics + "\n" + chart, value), 1u) << economics << "\n" << chart;
        EXPECT_EQ(results.discountedEnergyCostOutput().getText(), "");
        EXPECT_EQ(results.totalInvestmentOutput().getText().empty(), !c.m_Investment);
        screen.m_Tabs->value(screen.m_ResultsPage);
        screenshot(name + "-results");

        // The report's results: the value once.
        const std::string report = this->report(screen, name + "-report");
        const std::string pages = resultsPages(report, "Production results");
        ASSERT_NE(pages, "");
        EXPECT_EQ(occurrences(oneLine(pages), oneLine(utf8(value))), 1u) << pages;
    }
}
} // namespace
