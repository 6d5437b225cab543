// The field-group screen: its layout, the list and the field page as fields
// are added, removed and picked, the one-field rule of installations with
// batteries and the add button that follows it, the callback that asks the
// project screen for a recompute, and the group's save and load.

#include "app/fields/FieldScreensTestSupport.h"

#include "app/fields/C_PVField2Ihm.h"
#include "app/fields/C_PVFieldIhm.h"
#include "app/project/C_PVFieldsGroupIhm.h"
#include "screens/editors/C_PVModuleSelectorIhm.h"
#include "screens/results/C_PVFieldsGroupResultIhm.h"
#include "support/EnglishAfterwards.h"
#include "support/Screenshot.h"

#include <FL/Fl_Double_Window.H>

#include <algorithm>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace
{
class PVFieldsGroupIhm : public FieldScreensTest::Fixture
{
protected:
    void SetUp() override
    {
        Fixture::SetUp();
        m_Window.reset(new Fl_Double_Window(1000, 650, "Field group"));
        m_Screen = new C_PVFieldsGroupIhm();
        m_Window->end();
        m_Host.attach(m_Screen);
    }
    void TearDown() override
    {
        m_Screen->groupResultsWindow().hide();
        m_Window->hide();
        m_Window.reset();
        Fixture::TearDown();
    }

    // The screen on a sample project's group, as the project screen gives it.
    void open(unsigned int fieldsCount, unsigned int typeId = 0)
    {
        m_Project = project(fieldsCount, typeId);
        m_Screen->setObject(&m_Project->getPVFields());
    }
    C_PVFieldsGroup& group() { return m_Project->getPVFields(); }
    Widget<Fl_Hold_Browser>& list() { return m_Screen->fieldsList(); }
    void pickLine(int line)
    {
        list().select(line);
        list().do_callback();
    }
    void press(Fl_Widget& button) { button.do_callback(); }
    std::vector<std::string> listedNames()
    {
        std::vector<std::string> names;
        for (int line = 1; line <= list().size(); ++line)
            names.push_back(list().getItemText(line));
        return names;
    }
    // The field the page shows is field `index` of the group, and it is shown.
    void expectPageShows(int index)
    {
        EXPECT_EQ(&group().getField(index), m_Screen->fieldPage().getObject()) << index;
        EXPECT_TRUE(m_Screen->fieldPage().visible()) << index;
    }

    std::unique_ptr<Fl_Double_Window> m_Window;
    C_PVFieldsGroupIhm* m_Screen = nullptr;
    std::unique_ptr<C_PVProject> m_Project;
    FltkTest::CallbackCounter m_Host;
};

TEST_F(PVFieldsGroupIhm, BuildsItsLayoutWithTheTextsOfItsLabelFile)
{
    EXPECT_EQ(1000, m_Screen->w());
    EXPECT_EQ(650, m_Screen->h());
    const struct
    {
        Fl_Widget* widget;
        int x, y, w, h;
        const char* label;
        bool active;
    } cases[] = {
        {&m_Screen->fieldsList(), 20, 40, 260, 400, "PV fields", true},
        {&m_Screen->addFieldButton(), 320, 40, 190, 40, "Add a field", true},
        {&m_Screen->removeFieldButton(), 320, 90, 190, 40, "Remove the field", false},
        {&m_Screen->showGraphicResultsButton(), 320, 140, 190, 40, "Graphic results", false},
        {&m_Screen->loadButton(), 40, 480, 270, 40, "Load a field group", true},
        {&m_Screen->saveButton(), 40, 530, 270, 40, "Save the field group", true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(c.x, c.widget->x());
        EXPECT_EQ(c.y, c.widget->y());
        EXPECT_EQ(c.w, c.widget->w());
        EXPECT_EQ(c.h, c.widget->h());
        EXPECT_STREQ(c.label, c.widget->label());
        EXPECT_EQ(c.active, c.widget->active() != 0);
        if (c.widget != &m_Screen->fieldsList())
        {
            EXPECT_EQ(FL_PLASTIC_UP_BOX, c.widget->box());
            EXPECT_NE(nullptr, c.widget->image());
        }
    }
    EXPECT_EQ(560, m_Screen->fieldPage().x());
    EXPECT_EQ(40, m_Screen->fieldPage().y());
    EXPECT_FALSE(m_Screen->fieldPage().visible());
    EXPECT_EQ(static_cast<Fl_Group*>(m_Screen), m_Screen->fieldPage().parent());
    EXPECT_EQ(nullptr, m_Screen->groupResultsWindow().parent());
    EXPECT_FALSE(m_Screen->groupResultsWindow().shown());
}

TEST_F(PVFieldsGroupIhm, ShowsTheGroupsFieldsAndTheFirstOneInThePage)
{
    open(3);
    EXPECT_EQ((std::vector<std::string>{"Pan sud", "Champ 2", "Champ 3"}), listedNames());
    EXPECT_EQ(1, list().value());
    expectPageShows(0);
    EXPECT_TRUE(m_Screen->removeFieldButton().active());
    EXPECT_TRUE(m_Screen->showGraphicResultsButton().active());
    EXPECT_EQ(0, m_Host.calls);

    pickLine(3);
    expectPageShows(2);
    EXPECT_EQ(0, m_Host.calls);

    m_Window->show();
    m_Window->wait_for_expose();
    TestSupport::writeScreenshot(*m_Window, "field-group-screen");
}

TEST_F(PVFieldsGroupIhm, AnEmptyGroupHidesThePageAndAddingShowsTheNewField)
{
    open(0);
    EXPECT_EQ(0, list().size());
    EXPECT_FALSE(m_Screen->fieldPage().visible());
    EXPECT_FALSE(m_Screen->removeFieldButton().active());
    EXPECT_FALSE(m_Screen->showGraphicResultsButton().active());

    press(m_Screen->addFieldButton());
    ASSERT_EQ(1u, group().getFieldsCount());
    EXPECT_EQ((std::vector<std::string>{"New Field"}), listedNames());
    EXPECT_EQ(1, list().value());
    expectPageShows(0);
    EXPECT_TRUE(m_Screen->removeFieldButton().active());
    // The new field is bound to the group's project and site.
    EXPECT_EQ(m_Project.get(), group().getField(0).getPVProject());
    EXPECT_EQ(&m_Project->getPVSite(), group().getField(0).getPVSite());
    EXPECT_EQ(1, m_Host.calls) << "the project screen is told of the new field";
}

// A field added ages as its module's guarantee gives: the default module
// keeps 80 % after 25 years, 0.5 * (1 - 0.8 ** (1 / 25)) = 0.004443012935140267
// a year (Python), not the 3 % of a field made apart from the screen; the
// field editor opens it with the ageing's Auto box ticked.
TEST_F(PVFieldsGroupIhm, ANewFieldAgesAsItsModulesGuaranteeGives)
{
    open(0);
    press(m_Screen->addFieldButton());
    ASSERT_EQ(1u, group().getFieldsCount());
    EXPECT_NEAR(0.004443012935140267, group().getField(0).getPerYearModulePerformanceDecreaseCoefficient(), 1e-15);
    C_PVField2Ihm& editor = m_Screen->fieldPage().getFieldEditor();
    EXPECT_EQ(&group().getField(0), editor.getObject());
    EXPECT_EQ(1, editor.agingAutoButton().value());
}

// A field added is named in the screen's language, from the label files.
TEST_F(PVFieldsGroupIhm, ANewFieldIsNamedInTheScreensLanguage)
{
    open(1);
    const TestSupport::EnglishAfterwards back;
    I_StringsLocalizer::setLanguage(std::string("Francais"));
    press(m_Screen->addFieldButton());
    ASSERT_EQ(2u, group().getFieldsCount());
    EXPECT_EQ("Nouveau champ", group().getField(1).getName());
    EXPECT_EQ((std::vector<std::string>{"Pan sud", "Nouveau champ"}), listedNames());
}

TEST_F(PVFieldsGroupIhm, AddingKeepsTheSelectionOnTheFieldThatWasLast)
{
    open(3);
    pickLine(1);
    press(m_Screen->addFieldButton());
    EXPECT_EQ((std::vector<std::string>{"Pan sud", "Champ 2", "Champ 3", "New Field"}), listedNames());
    EXPECT_EQ(3, list().value());
    expectPageShows(2);
    EXPECT_EQ(1, m_Host.calls);
    EXPECT_TRUE(m_Dialogs.m_Choices.empty());
}

TEST_F(PVFieldsGroupIhm, RemovingErasesTheChosenFieldAndSelectsTheNextOne)
{
    const struct
    {
        int picked;
        std::vector<std::string> left;
        int selected;
    } cases[] = {
        {3, {"Pan sud", "Champ 2"}, 2},
        {2, {"Pan sud", "Champ 3"}, 2},
        {1, {"Champ 2", "Champ 3"}, 1},
        {0, {"Pan sud", "Champ 2", "Champ 3"}, 1}, // no line chosen: nothing is erased
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.picked);
        open(3);
        m_Host.calls = 0;
        list().deselect();
        if (c.picked > 0)
            pickLine(c.picked);
        press(m_Screen->removeFieldButton());
        EXPECT_EQ(c.left, listedNames());
        EXPECT_EQ(c.selected, list().value());
        expectPageShows(c.selected - 1);
        // The project screen is told when a field went.
        EXPECT_EQ(c.picked > 0 ? 1 : 0, m_Host.calls);
    }
}

TEST_F(PVFieldsGroupIhm, RemovingTheLastFieldHidesThePageAndReleasesItsField)
{
    open(1);
    press(m_Screen->removeFieldButton());
    EXPECT_EQ(0u, group().getFieldsCount());
    EXPECT_EQ(0, list().size());
    EXPECT_FALSE(m_Screen->fieldPage().visible());
    EXPECT_FALSE(m_Screen->fieldPage().hasObject());
    EXPECT_FALSE(m_Screen->removeFieldButton().active());
    EXPECT_FALSE(m_Screen->showGraphicResultsButton().active());
    press(m_Screen->removeFieldButton()); // nothing left: nothing happens
    EXPECT_EQ(0u, group().getFieldsCount());
}

TEST_F(PVFieldsGroupIhm, PickingNoLineHidesThePage)
{
    open(2);
    pickLine(2);
    expectPageShows(1);
    list().deselect();
    list().do_callback();
    EXPECT_FALSE(m_Screen->fieldPage().visible());
}

TEST_F(PVFieldsGroupIhm, InstallationsWithBatteriesHideThePageUntilALineIsPicked)
{
    const struct
    {
        unsigned int typeId;
        bool pageShown;
    } cases[] = {{0, true}, {1, true}, {2, false}, {3, false}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.typeId);
        open(1, c.typeId);
        EXPECT_EQ(c.pageShown, m_Screen->fieldPage().visible() != 0);
        EXPECT_EQ(1, list().value());
        pickLine(1);
        expectPageShows(0);
        // A refresh keeps the picked field open while it is in the group ...
        m_Screen->updateWidgetsFromObject();
        expectPageShows(0);
        // ... another group closes it until a line is picked again ...
        std::unique_ptr<C_PVProject> previous = std::move(m_Project);
        open(1, c.typeId);
        EXPECT_EQ(c.pageShown, m_Screen->fieldPage().visible() != 0);
        pickLine(1);
        expectPageShows(0);
        // ... and the group replaced by a project load shows its selected
        // field, whatever the project's kind, through the refreshes after it.
        list().deselect();
        list().do_callback();
        m_Screen->refreshFields(&group());
        EXPECT_EQ(1, list().value());
        expectPageShows(0);
        m_Screen->updateWidgetsFromObject();
        expectPageShows(0);
    }
}

// A click on the selected line shows its field, the page open or not: in a
// one-field project the page waits for it, its line already selected.
TEST_F(PVFieldsGroupIhm, AClickOnTheSelectedLineShowsItsField)
{
    m_Window->show();
    m_Window->wait_for_expose();
    for (unsigned int typeId : {0u, 3u})
    {
        SCOPED_TRACE(typeId);
        open(1, typeId);
        ASSERT_EQ(1, list().value());
        FltkTest::click(list(), list().x() + 20, list().y() + 10); // on the first line
        EXPECT_EQ(1, list().value());
        expectPageShows(0);
        EXPECT_EQ(0, m_Host.calls);
    }
}

// In a one-field project every letter typed into the field's name asks for a
// recompute, whose refresh must leave the page open on the field.
TEST_F(PVFieldsGroupIhm, TypingTheNameOfTheOnlyFieldKeepsThePageOpen)
{
    for (unsigned int typeId : {2u, 3u})
    {
        SCOPED_TRACE(typeId);
        open(1, typeId);
        pickLine(1);
        Widget<Fl_Input>& name = m_Screen->fieldPage().nameInput();
        for (const char* typed : {"G", "Ga"})
        {
            name.setValue(typed);
            name.do_callback();
            m_Screen->updateWidgetsFromObject(); // the project screen's refresh
            expectPageShows(0);
            EXPECT_EQ(typed, group().getField(0).getName());
            EXPECT_EQ(typed, name.getValue());
            EXPECT_EQ(std::vector<std::string>{typed}, listedNames());
        }
    }
}

TEST_F(PVFieldsGroupIhm, AnInstallationWithBatteriesRefusesASecondField)
{
    // The add button follows the project's kind: offered while another field
    // is allowed, before and after the press.
    const struct
    {
        unsigned int typeId;
        unsigned int fields;
        bool refused;
        bool offeredBefore, offeredAfter;
    } cases[] = {{0, 1, false, true, true},  {1, 1, false, true, true}, {2, 0, false, true, false},
                 {3, 0, false, true, false}, {2, 1, true, false, false}, {3, 1, true, false, false}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.typeId) + " with " + std::to_string(c.fields));
        open(c.fields, c.typeId);
        EXPECT_EQ(c.offeredBefore, m_Screen->addFieldButton().active() != 0);
        m_Dialogs.m_Choices.clear();
        press(m_Screen->addFieldButton());
        EXPECT_EQ(c.refused ? c.fields : c.fields + 1, group().getFieldsCount());
        EXPECT_EQ(c.offeredAfter, m_Screen->addFieldButton().active() != 0);
        if (c.refused)
        {
            ASSERT_EQ(1u, m_Dialogs.m_Choices.size());
            EXPECT_EQ("An installation with batteries has one PV field only.", m_Dialogs.m_Choices[0]);
        }
        else
        {
            EXPECT_TRUE(m_Dialogs.m_Choices.empty());
        }
        // The add button becomes active again for the next case's project.
        open(0, 0);
        EXPECT_TRUE(m_Screen->addFieldButton().active());
    }
}

TEST_F(PVFieldsGroupIhm, TheAddButtonComesBackWhenTheProjectAllowsAField)
{
    // Refused on a stand-alone installation of one field ...
    open(1, 3);
    press(m_Screen->addFieldButton());
    ASSERT_FALSE(m_Screen->addFieldButton().active());

    // ... it stays refused while nothing changes ...
    m_Screen->updateWidgetsFromObject();
    EXPECT_FALSE(m_Screen->addFieldButton().active());

    // ... and comes back once the field is removed,
    press(m_Screen->removeFieldButton());
    EXPECT_TRUE(m_Screen->addFieldButton().active());
    press(m_Screen->addFieldButton());
    EXPECT_EQ(1u, group().getFieldsCount());

    // or once the project becomes grid-connected (the project screen refreshes the page).
    press(m_Screen->addFieldButton());
    ASSERT_FALSE(m_Screen->addFieldButton().active());
    m_Project->setTypeId(0);
    m_Screen->updateWidgetsFromObject();
    EXPECT_TRUE(m_Screen->addFieldButton().active());
    press(m_Screen->addFieldButton());
    EXPECT_EQ(2u, group().getFieldsCount());
}

TEST_F(PVFieldsGroupIhm, ARenameInThePageRenamesTheLineKeepsTheSelectionAndAsksForARecompute)
{
    open(3);
    pickLine(2);
    Widget<Fl_Input>& name = m_Screen->fieldPage().nameInput();
    name.setValue("Garage");
    name.do_callback();
    EXPECT_EQ("Garage", group().getField(1).getName());
    EXPECT_EQ((std::vector<std::string>{"Pan sud", "Garage", "Champ 3"}), listedNames());
    EXPECT_EQ(2, list().value());
    expectPageShows(1);
    EXPECT_EQ(1, m_Host.calls);
}

TEST_F(PVFieldsGroupIhm, TheGraphicResultsWindowShowsTheGroup)
{
    open(2);
    press(m_Screen->showGraphicResultsButton());
    C_PVFieldsGroupResultIhm& results = m_Screen->groupResultsWindow();
    EXPECT_EQ(&group(), results.getFieldsGroup());
    EXPECT_TRUE(results.shown());
    EXPECT_TRUE(results.modal());
    results.hide();
}

TEST_F(PVFieldsGroupIhm, SavingAndLoadingTheGroupKeepItsLinksAndAskForARecompute)
{
    TestSupport::TemporaryDirectory folder;
    const std::string path = folder.file("roof.fieldgroup.xml");
    open(3);

    m_Dialogs.answerFile(path);
    press(m_Screen->saveButton());
    ASSERT_TRUE(m_Dialogs.m_Alerts.empty()) << m_Dialogs.m_Alerts[0];
    EXPECT_EQ(1, m_Host.calls);
    ASSERT_EQ(1u, m_Dialogs.m_FileRequests.size());
    EXPECT_EQ("Object files\t*.fieldgroup.xml", m_Dialogs.m_FileRequests[0].m_Filter);

    // Two fields away, the third one renamed; the load brings back the file's three.
    pickLine(3);
    press(m_Screen->removeFieldButton());
    press(m_Screen->removeFieldButton());
    group().getField(0).setName("Autre");
    pickLine(1);

    m_Dialogs.answerFile(path);
    press(m_Screen->loadButton());
    ASSERT_TRUE(m_Dialogs.m_Alerts.empty()) << m_Dialogs.m_Alerts[0];
    EXPECT_EQ(4, m_Host.calls); // the save, the two removals and the load
    EXPECT_EQ((std::vector<std::string>{"Pan sud", "Champ 2", "Champ 3"}), listedNames());
    EXPECT_EQ(1, list().value());
    expectPageShows(0);
    EXPECT_EQ(m_Project.get(), group().getPVProject());
    EXPECT_EQ(&m_Project->getPVSite(), group().getPVSite());
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_EQ(m_Project.get(), group().getField(i).getPVProject()) << i;
        EXPECT_EQ(&m_Project->getPVSite(), group().getField(i).getPVSite()) << i;
    }
    // The loaded group computes on the project's site.
    group().computeProduction();
    EXPECT_GT(group().getYearDCProduction(), 0.0);
}

TEST_F(PVFieldsGroupIhm, ADamagedGroupFileLeavesTheGroupAsItWas)
{
    TestSupport::TemporaryDirectory folder;
    const std::string path = folder.file("damaged.fieldgroup.xml");
    std::ofstream(path) << "not a field group";
    open(2);
    pickLine(2);

    m_Dialogs.answerFile(path);
    press(m_Screen->loadButton());
    EXPECT_EQ(1u, m_Dialogs.m_Alerts.size());
    EXPECT_EQ((std::vector<std::string>{"Pan sud", "Champ 2"}), listedNames());
    EXPECT_EQ(2u, group().getFieldsCount());
    EXPECT_EQ(m_Project.get(), group().getPVProject());
    EXPECT_EQ(m_Project.get(), group().getField(1).getPVProject());
    EXPECT_EQ(2, list().value());
    expectPageShows(1);
    EXPECT_EQ(0, m_Host.calls);
}

TEST_F(PVFieldsGroupIhm, AGroupFileWithoutFieldsHidesThePage)
{
    TestSupport::TemporaryDirectory folder;
    const std::string path = folder.file("empty.fieldgroup.xml");
    C_PVFieldsGroup empty;
    empty.saveToBinaryFile(path);
    open(2);

    m_Dialogs.answerFile(path);
    press(m_Screen->loadButton());
    EXPECT_EQ(0u, group().getFieldsCount());
    EXPECT_EQ(0, list().size());
    EXPECT_FALSE(m_Screen->fieldPage().visible());
    EXPECT_FALSE(m_Screen->fieldPage().hasObject());
    EXPECT_EQ(1, m_Host.calls);
    EXPECT_EQ(m_Project.get(), group().getPVProject());
}

TEST_F(PVFieldsGroupIhm, AfterAProjectLoadEveryFieldsModuleIsListedInTheEditor)
{
    open(2);
    group().getField(1).getPVModule().setName("Module import\xE9");
    m_Screen->refreshFields(&group());
    EXPECT_EQ((std::vector<std::string>{"Pan sud", "Champ 2"}), listedNames());
    expectPageShows(0);

    C_PVModuleSelectorIhm& modules = m_Screen->fieldPage().getFieldEditor().moduleSelector();
    std::vector<std::string> listed;
    for (int line = 1; line <= modules.m_ObjectsBrowser->size(); ++line)
        listed.push_back(modules.m_ObjectsBrowser->getItemText(line));
    for (const char* name : {"SunPeak 250 M60", "Module import\xE9"})
        EXPECT_NE(listed.end(), std::find(listed.begin(), listed.end(), name)) << name;
    EXPECT_EQ(0, m_Host.calls);
}

TEST_F(PVFieldsGroupIhm, WithoutAGroupTheCommandsDoNothing)
{
    press(m_Screen->addFieldButton());
    press(m_Screen->removeFieldButton());
    press(m_Screen->showGraphicResultsButton());
    pickLine(1);
    m_Screen->updateWidgetsFromObject();
    EXPECT_EQ(0, list().size());
    EXPECT_FALSE(m_Screen->groupResultsWindow().shown());
    EXPECT_TRUE(m_Dialogs.m_Alerts.empty());
    EXPECT_EQ(0, m_Host.calls);
}
} // namespace
