// Loading a project over the open one: a file that cannot be read, or whose
// content the model refuses, leaves the open project exactly as it was, in the
// model and on the screen (a save afterwards writes the same bytes as before),
// and the message names the file. The shipped sample project is damaged one
// byte at a time. A project loaded shows its field on the fields page,
// whatever its kind.

#include "ProjectScreenTestSupport.h"
#include "SampleProjectFile.h"

#include "app/fields/C_PVFieldIhm.h"
#include "app/project/C_PVFieldsGroupIhm.h"
#include "app/project/C_ProjectMainWindow.h"
#include "model/pv/C_Battery.h"
#include "model/pv/C_HVConverter.h"
#include "screens/editors/C_HVConverterIhm.h"
#include "screens/editors/C_HVConverterSelectorIhm.h"
#include "screens/editors/C_MeteoStationSelectorIhm.h"
#include "support/ProjectSamples.h"

#include "foundation/portable_binary_oarchive.h"

#include <boost/filesystem.hpp>

#include <algorithm>
#include <cmath>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace
{
// The same bytes, or where they first differ.
::testing::AssertionResult sameBytes(const std::string& after, const std::string& before)
{
    if (after == before)
        return ::testing::AssertionSuccess();
    std::size_t at = 0;
    while (at < after.size() && at < before.size() && after[at] == before[at])
        ++at;
    return ::testing::AssertionFailure() << "the bytes differ from offset " << at << " (" << after.size()
                                         << " bytes after, " << before.size() << " before)";
}

class ProjectLoad : public ProjectScreenTest::Fixture
{
protected:
    // The open project: the sample of the test support, two fields.
    C_PVProjectIhm& openProject()
    {
        C_PVProjectIhm& screen = makeScreen();
        screen.project() = *TestSupport::makeSampleProject(2);
        screen.onAfterLoad();
        return screen;
    }

    // The bytes the save command writes for the open project.
    std::string savedBytes(const std::string& name)
    {
        const std::string path = m_DataBase.file(name + ".orventa");
        m_Dialogs.answerFile(path);
        m_Screen->m_SaveButton->do_callback();
        EXPECT_TRUE(boost::filesystem::exists(path)) << name;
        return TestSupport::readFile(path);
    }

    // The bytes the save command would write for the open project now: the
    // widgets written into the project, then its file form.
    std::string savedForm()
    {
        m_Screen->updateObjectFromWidgets();
        std::ostringstream out(std::ios::out | std::ios::binary);
        {
            boost::archive::portable_binary_oarchive ar(out);
            ar << m_Screen->project();
        }
        return out.str();
    }

    // What the project page shows.
    std::string projectPage() const
    {
        const C_PVProjectIhm& s = *m_Screen;
        return s.m_ProjectNameInput->getValue() + "|" + s.m_ClientNameInput->getValue() + "|" +
               std::to_string(s.m_OutputVoltageInput->value()) + "|" + std::to_string(s.typeChoice()->value()) +
               "|" + std::to_string(s.m_MeteoSelector->m_ObjectsBrowser->value()) + "|" +
               std::to_string(s.m_FieldsGroupEditor->fieldsList().size());
    }

    // Loads path with the load command; the open project has no unsaved change.
    void loadWithTheCommand(const std::string& path)
    {
        m_Dialogs.answerFile(path);
        m_Screen->m_LoadButton->do_callback();
    }

    // Writes group to a group file of the user database and loads that file
    // with the field-group page's load button; returns the file's path.
    std::string loadGroupWithThePage(const C_PVFieldsGroup& group, const std::string& name)
    {
        const std::string path = m_DataBase.file(name + ".fieldgroup.xml");
        group.saveToBinaryFile(path);
        m_Dialogs.answerFile(path);
        m_Screen->m_FieldsGroupEditor->loadButton().do_callback();
        return path;
    }

    // A one-field project of a kind with batteries (type id 2 or 3), its
    // field given four batteries, computed.
    static std::unique_ptr<C_PVProject> projectWithBatteries(unsigned int typeId)
    {
        std::unique_ptr<C_PVProject> project = TestSupport::makeSampleProject(1);
        project->setTypeId(typeId);
        C_PVField& field = project->getPVFields().getField(0);
        field.setBattery(TestSupport::gelBattery());
        field.setSerialBatteriesCount(2);
        field.setParallelBatteriesCount(2);
        field.setBatteriesCount(4);
        TestSupport::recomputeProject(*project);
        return project;
    }

    // The sample project with the byte at position set to value.
    std::string damagedSample(std::size_t position, unsigned char value)
    {
        std::string bytes = TestSupport::readFile(ProjectTest::sampleProjectFile());
        bytes.at(position) = static_cast<char>(value);
        const std::string path = m_DataBase.file("damaged.orventa");
        TestSupport::writeFile(path, bytes);
        return path;
    }

    // Where the sample's meteo station stores its type id: the byte after the
    // one-byte length of the id, which follows the station's name.
    static std::size_t stationTypeIdPosition()
    {
        const std::string bytes = TestSupport::readFile(ProjectTest::sampleProjectFile());
        C_PVProject sample;
        sample.loadFromBinaryFile(ProjectTest::sampleProjectFile());
        const std::string& name = sample.getMeteoStation().getName();
        const std::string stored = std::string(1, '\x01') + static_cast<char>(name.size()) + name;
        const std::size_t at = bytes.find(stored);
        EXPECT_NE(at, std::string::npos);
        const std::size_t position = at + stored.size() + 1;
        EXPECT_EQ(bytes.at(position - 1), '\x01') << "a one-byte id";
        EXPECT_EQ(static_cast<unsigned char>(bytes.at(position)), sample.getMeteoStation().getTypeId());
        return position;
    }
};

TEST_F(ProjectLoad, AStationTypeTheListDoesNotHoldIsRefusedAndTheOpenProjectStays)
{
    openProject();
    const std::string before = savedBytes("before");
    const std::string page = projectPage();
    const std::size_t stations = m_Screen->m_MeteoSelector->stations().size();

    const std::string damaged = damagedSample(stationTypeIdPosition(), 174);
    loadWithTheCommand(damaged);

    ASSERT_EQ(m_Dialogs.m_Alerts.size(), 1u);
    const std::string& message = m_Dialogs.m_Alerts[0];
    // Told as a value of the station, in the editor's words: not as damage.
    EXPECT_EQ(message.find("The file " + damaged + " could not be read: "), 0u) << message;
    EXPECT_NE(message.find(", Type: 174 is not one of its choices ("), std::string::npos) << message;
    EXPECT_EQ(message.find("or damaged"), std::string::npos) << message;
    EXPECT_EQ(message.find("m_TypeId"), std::string::npos) << message;

    EXPECT_EQ(projectPage(), page);
    EXPECT_EQ(m_Screen->m_MeteoSelector->stations().size(), stations) << "no station was listed";
    EXPECT_FALSE(m_Screen->project().hasChanged());
    EXPECT_TRUE(sameBytes(savedBytes("after"), before));
    EXPECT_TRUE(sameBytes(savedForm(), before)) << "the save command writes the project's file form";
    screenshot("project-load-refused");
}

// A stand-alone project of two fields, a combination the project page refuses,
// is refused at load with its reason, naming the file; the open project stays.
TEST_F(ProjectLoad, AProjectOfAKindWithMoreFieldsThanItHoldsIsRefused)
{
    openProject();
    const std::string before = savedBytes("before");
    const std::string page = projectPage();

    std::unique_ptr<C_PVProject> standAlone = TestSupport::makeSampleProject(2);
    standAlone->setTypeId(3);
    const std::string file = m_DataBase.file("stand-alone-two-fields.orventa");
    standAlone->saveToBinaryFile(file);
    loadWithTheCommand(file);

    ASSERT_EQ(m_Dialogs.m_Alerts.size(), 1u);
    const std::string& message = m_Dialogs.m_Alerts[0];
    EXPECT_EQ(message.find("The file " + file + " could not be read: Project type: a project of the type Stand-alone "
                           "with batteries holds one PV field only, and the file holds 2."),
              0u)
        << message;
    EXPECT_EQ(projectPage(), page);
    EXPECT_FALSE(m_Screen->project().hasChanged());
    EXPECT_TRUE(sameBytes(savedBytes("after"), before));
}

TEST_F(ProjectLoad, TheMainWindowsLoadOfADamagedProjectKeepsTheOpenOne)
{
    C_ProjectMainWindow window;
    C_PVProjectIhm& screen = window.screen();
    screen.project() = *TestSupport::makeSampleProject(1);
    screen.onAfterLoad();
    const std::string nameBefore = screen.m_ProjectNameInput->getValue();
    const std::string fileForm = [&] {
        const std::string path = m_DataBase.file("window-before.orventa");
        screen.project().saveToBinaryFile(path);
        return TestSupport::readFile(path);
    }();

    const std::string damaged = damagedSample(stationTypeIdPosition(), 174);
    EXPECT_FALSE(window.loadProject(damaged));
    ASSERT_EQ(m_Dialogs.m_Alerts.size(), 1u);
    EXPECT_NE(m_Dialogs.m_Alerts[0].find(damaged), std::string::npos) << m_Dialogs.m_Alerts[0];
    EXPECT_NE(m_Dialogs.m_Alerts[0].find("174"), std::string::npos) << m_Dialogs.m_Alerts[0];
    EXPECT_EQ(screen.m_ProjectNameInput->getValue(), nameBefore);
    const std::string path = m_DataBase.file("window-after.orventa");
    screen.project().saveToBinaryFile(path);
    EXPECT_TRUE(sameBytes(TestSupport::readFile(path), fileForm));

    // The sound sample loads.
    EXPECT_TRUE(window.loadProject(ProjectTest::sampleProjectFile()));
    EXPECT_EQ(m_Dialogs.m_Alerts.size(), 1u);
    C_PVProject sample;
    sample.loadFromBinaryFile(ProjectTest::sampleProjectFile());
    EXPECT_EQ(screen.m_ProjectNameInput->getValue(), sample.getName());
}

// A project with an HV converter keeps its own converter through a load,
// whatever converter the list had chosen before: the loaded converter joins
// the list and is chosen, so the recompute that follows copies it back.
TEST_F(ProjectLoad, ALoadedProjectKeepsItsOwnHVConverter)
{
    C_HVConverter listed;
    listed.setName("Transformateur 100 kVA 400 V - 20 kV");
    listed.setNominalPower(100000.0);
    listed.setUnitCost(6000.0);
    const std::string folder = m_DataBase.file(C_HVConverter::ms_CollectionName);
    boost::filesystem::create_directories(folder);
    C_HVConverter::saveObjectFile(listed, folder + "/t100" + C_HVConverter::ms_FileExtension);

    C_PVProjectIhm& screen = makeScreen();
    screen.project() = *TestSupport::makeSampleProject(1);
    screen.project().setTypeId(1);
    screen.project().setHVConverter(listed);
    screen.onAfterLoad();
    ASSERT_NE(screen.m_HVConverterSelector->m_ObjectsBrowser->value(), 0) << "the listed converter is chosen";

    C_HVConverter own;
    own.setName("Transformateur 250 kVA 400 V - 20 kV");
    own.setNominalPower(250000.0);
    own.setUnitCost(14000.0);
    std::unique_ptr<C_PVProject> file = TestSupport::makeSampleProject(1);
    file->setTypeId(1);
    file->setHVConverter(own);
    const std::string path = m_DataBase.file("own-converter.orventa");
    file->saveToBinaryFile(path);

    loadWithTheCommand(path);
    EXPECT_TRUE(m_Dialogs.m_Alerts.empty()) << m_Dialogs.m_Alerts.front();
    EXPECT_TRUE(screen.project().getHVConverter() == own) << screen.project().getHVConverter().getName();
    EXPECT_EQ(screen.m_HVConverterSelector->m_ObjectIhm->getObject()->getName(), own.getName());
    EXPECT_FALSE(screen.project().hasChanged());

    C_PVProject saved;
    const std::string savedPath = m_DataBase.file("saved.orventa");
    m_Dialogs.answerFile(savedPath);
    screen.m_SaveButton->do_callback();
    saved.loadFromBinaryFile(savedPath);
    EXPECT_TRUE(saved.getHVConverter() == own) << saved.getHVConverter().getName();
}

// The field-group page's load: a group file holding a code that its table
// lacks is refused with the file's name and the value; the project, its
// group and the page stay as they were. A sound group file is taken.
TEST_F(ProjectLoad, AFieldGroupWithACodeItsTableLacksLeavesTheProjectAsItWas)
{
    openProject();
    const std::string before = savedForm();
    const std::string page = projectPage();
    C_PVFieldsGroupIhm& groupPage = *m_Screen->m_FieldsGroupEditor;
    ASSERT_EQ(groupPage.fieldsList().size(), 2);

    C_PVFieldsGroup damaged = m_Screen->project().getPVFields();
    damaged.getField(1).getPVModule().setManufacturerId(99);
    const std::string path = loadGroupWithThePage(damaged, "damaged");

    ASSERT_EQ(m_Dialogs.m_Alerts.size(), 1u);
    const std::string& message = m_Dialogs.m_Alerts[0];
    EXPECT_EQ(message.find("The file " + path + " could not be read: "), 0u) << message;
    EXPECT_NE(message.find("SunPeak 250 M60, Manufacturer: 99 is not one of the entries of its list"),
              std::string::npos)
        << message;
    EXPECT_EQ(message.find("or damaged"), std::string::npos) << message;
    EXPECT_TRUE(sameBytes(savedForm(), before));
    EXPECT_EQ(projectPage(), page);
    EXPECT_EQ(groupPage.fieldsList().size(), 2);

    C_PVFieldsGroup sound = m_Screen->project().getPVFields();
    sound.removeField(1);
    loadGroupWithThePage(sound, "sound");
    EXPECT_EQ(m_Dialogs.m_Alerts.size(), 1u);
    EXPECT_EQ(m_Screen->project().getPVFields().getFieldsCount(), 1u);
    EXPECT_EQ(groupPage.fieldsList().size(), 1);
}

// A stand-alone installation holds one PV field: the field-group page's load
// of a two-field group file is refused with the page's one-field warning,
// before anything is replaced. The project's fields, the results page and
// the page's buttons stay as they were, a save writes the same bytes as
// before and leaves no unsaved change. A one-field group file is taken.
TEST_F(ProjectLoad, AGroupOfTwoFieldsIsRefusedInAStandAloneProjectAndChangesNothing)
{
    C_PVProjectIhm& screen = makeScreen();
    screen.project() = *projectWithBatteries(3);
    screen.onAfterLoad();
    C_PVFieldsGroupIhm& groupPage = *screen.m_FieldsGroupEditor;
    const std::string before = savedBytes("before");
    ASSERT_FALSE(screen.project().hasChanged());
    const std::string page = projectPage();
    const std::string modules = screen.m_ResultsIhm->totalModulesCountOutput().getText();
    const std::string batteries = screen.m_ResultsIhm->totalBatteriesCountOutput().getText();
    const bool addActive = groupPage.addFieldButton().active() != 0;
    ASSERT_EQ(groupPage.fieldsList().size(), 1);
    ASSERT_EQ(batteries, ProjectScreenTest::shown(4.0, 0));

    loadGroupWithThePage(TestSupport::makeSampleProject(2)->getPVFields(), "two");

    ASSERT_EQ(m_Dialogs.m_Choices.size(), 1u);
    EXPECT_EQ(m_Dialogs.m_Choices[0], "An installation with batteries has one PV field only.");
    EXPECT_TRUE(m_Dialogs.m_Alerts.empty());
    EXPECT_EQ(screen.project().getPVFields().getFieldsCount(), 1u);
    EXPECT_EQ(groupPage.fieldsList().size(), 1);
    EXPECT_EQ(projectPage(), page);
    EXPECT_EQ(screen.m_ResultsIhm->totalModulesCountOutput().getText(), modules);
    EXPECT_EQ(screen.m_ResultsIhm->totalBatteriesCountOutput().getText(), batteries);
    EXPECT_EQ(groupPage.addFieldButton().active() != 0, addActive);
    EXPECT_FALSE(screen.project().hasChanged());
    EXPECT_TRUE(sameBytes(savedBytes("after"), before));
    EXPECT_FALSE(screen.project().hasChanged()) << "no unsaved mark after the save";
    EXPECT_EQ(m_Dialogs.m_Choices.size(), 1u) << "the save warns about nothing";

    // A group of one field is taken.
    C_PVFieldsGroup oneField = TestSupport::makeSampleProject(2)->getPVFields();
    oneField.removeField(0);
    loadGroupWithThePage(oneField, "one");
    EXPECT_EQ(m_Dialogs.m_Choices.size(), 1u);
    EXPECT_TRUE(m_Dialogs.m_Alerts.empty());
    ASSERT_EQ(screen.project().getPVFields().getFieldsCount(), 1u);
    EXPECT_EQ(screen.project().getPVFields().getField(0).getName(), oneField.getField(0).getName());
    screen.m_Tabs->value(screen.m_PVFieldsPage);
    screenshot("project-load-group-refused");
}

// Whatever the kind of the project loaded, the PV fields page shows the
// loaded project's field: its panel, with its "Edit the field" button, and a
// click on its line keeps it there. "Add a field" is offered where the kind
// allows a second field. The project is loaded by the load command over a
// grid-connected project of two fields.
TEST_F(ProjectLoad, AProjectLoadedOfAnyKindShowsItsFieldOnTheFieldsPage)
{
    const struct
    {
        const char* kind;
        unsigned int typeId;
        bool addOffered;
    } cases[] = {
        {"stand-alone", 3, false},
        {"grid-connected with battery backup", 2, false},
        {"grid-connected", 0, true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.kind);
        C_PVProjectIhm& screen = openProject();
        C_PVFieldsGroupIhm& page = *screen.m_FieldsGroupEditor;
        screen.m_Tabs->value(screen.m_PVFieldsPage);
        showWindow();

        std::unique_ptr<C_PVProject> loaded =
            c.typeId == 0 ? TestSupport::makeSampleProject(1) : projectWithBatteries(c.typeId);
        loaded->setName(c.kind);
        const std::string path = m_DataBase.file(std::string(c.kind) + ".orventa");
        loaded->saveToBinaryFile(path);
        loadWithTheCommand(path);
        ASSERT_TRUE(m_Dialogs.m_Alerts.empty()) << m_Dialogs.m_Alerts.front();
        ASSERT_EQ(screen.project().getTypeId(), c.typeId);
        const C_PVField& field = screen.project().getPVFields().getField(0);
        showWindow();

        EXPECT_EQ(page.fieldsList().size(), 1);
        EXPECT_EQ(page.fieldsList().value(), 1);
        EXPECT_TRUE(page.fieldPage().visible_r());
        EXPECT_EQ(page.fieldPage().getObject(), &field);
        EXPECT_TRUE(page.fieldPage().editButton().visible_r());
        EXPECT_EQ(page.addFieldButton().active() != 0, c.addOffered);
        if (c.typeId == 3)
            screenshot("project-load-stand-alone-fields-page");

        Fl_Browser& list = page.fieldsList();
        FltkTest::click(list, list.x() + 20, list.y() + 10); // on the first line
        EXPECT_EQ(page.fieldsList().value(), 1);
        EXPECT_TRUE(page.fieldPage().visible_r());
        EXPECT_EQ(page.fieldPage().getObject(), &field);
        EXPECT_FALSE(screen.project().hasChanged());
    }
}

// A project loaded over another of as many fields shows its own figures on
// the results page, each against the project read from the same file and
// computed on its own, without any screen; and so does the first one loaded
// back over it. Both files are saved by the screen, as the user saves them.
TEST_F(ProjectLoad, AProjectLoadedOverOneOfAsManyFieldsShowsItsOwnFigures)
{
    openProject();
    savedBytes("first");
    const std::string firstPath = m_DataBase.file("first.orventa");

    std::unique_ptr<C_PVProject> other = TestSupport::makeSampleProject(2);
    other->setName("Grange - toiture est");
    C_PVFieldsGroup& fields = other->getPVFields();
    fields.getField(0).setInclinaison(fields.getField(0).getInclinaison() + 0.3);
    fields.getField(0).setOrientation(fields.getField(0).getOrientation() - 0.6);
    fields.getField(0).setParallelModulesCount(fields.getField(0).getParallelModulesCount() + 1);
    fields.getField(1).setSerialModulesCount(fields.getField(1).getSerialModulesCount() + 2);
    const std::string otherPath = m_DataBase.file("other.orventa");
    other->saveToBinaryFile(otherPath);
    loadWithTheCommand(otherPath);
    savedBytes("second");
    const std::string secondPath = m_DataBase.file("second.orventa");

    // Each file read and computed without any screen.
    const auto computedOnItsOwn = [](const std::string& path) {
        std::unique_ptr<C_PVProject> project(new C_PVProject());
        project->loadFromBinaryFile(path);
        // The site's resource is computed from its sun transits: they come first.
        project->getPVSite().computeSunTransits();
        TestSupport::recomputeProject(*project);
        return project;
    };
    const std::unique_ptr<C_PVProject> first = computedOnItsOwn(firstPath);
    const std::unique_ptr<C_PVProject> second = computedOnItsOwn(secondPath);
    ASSERT_EQ(first->getPVFields().getFieldsCount(), second->getPVFields().getFieldsCount());
    ASSERT_GT(std::abs(first->getPVFields().getYearACProduction() - second->getPVFields().getYearACProduction()), 1.0);
    ASSERT_NE(first->getPVFields().getModulesCount(), second->getPVFields().getModulesCount());

    for (const std::string& path : {firstPath, secondPath, firstPath, secondPath})
    {
        loadWithTheCommand(path);
        C_PVProject& expected = path == firstPath ? *first : *second;
        EXPECT_EQ(m_Screen->m_ProjectNameInput->getValue(), expected.getName());
        ProjectScreenTest::expectResultsOf(expected, *m_Screen->m_ResultsIhm, path);
        EXPECT_FALSE(m_Screen->project().hasChanged()) << path;
    }
    EXPECT_TRUE(m_Dialogs.m_Alerts.empty()) << m_Dialogs.m_Alerts.front();
    m_Screen->m_Tabs->value(m_Screen->m_ResultsPage);
    screenshot("project-load-same-fields-count");
}

// The sample project with the byte at position changed. Each byte gets one
// change, taken in turn from a small table: its low bit, its high bit, 0, 255
// and 174 (as a type id, the station type of the reported fault); a change
// that would give the byte's own value flips its low bit.
std::string changedSample(const std::string& sample, std::size_t position)
{
    const unsigned char original = static_cast<unsigned char>(sample[position]);
    const unsigned char changes[] = {static_cast<unsigned char>(original ^ 0x01),
                                     static_cast<unsigned char>(original ^ 0x80), 0x00, 0xFF, 0xAE};
    unsigned char value = changes[position % sizeof changes];
    if (value == original)
        value = static_cast<unsigned char>(original ^ 0x01);
    std::string bytes = sample;
    bytes[position] = static_cast<char>(value);
    return bytes;
}

// Whether the first step of the load (C_PVProjectIhm::readProjectFile, which
// reads and builds the project on its own) refuses each changed sample. It
// builds a whole project per change, some milliseconds each: the changes are
// shared among worker processes, each writing its own file in folder and
// telling its answers through a pipe.
std::vector<bool> refusedByTheFirstStep(const std::string& sample, const std::string& folder)
{
    const std::size_t workers = std::max(1u, std::min(4u, std::thread::hardware_concurrency()));
    std::vector<bool> refused(sample.size(), false);
    std::vector<std::pair<pid_t, int>> running;
    for (std::size_t worker = 0; worker < workers; ++worker)
    {
        int pipeEnds[2];
        if (pipe(pipeEnds) != 0)
            throw std::runtime_error("no pipe");
        const pid_t pid = fork();
        if (pid < 0)
            throw std::runtime_error("no worker process");
        if (pid == 0)
        {
            close(pipeEnds[0]);
            const std::string path = folder + "/changed-" + std::to_string(worker) + ".orventa";
            std::string answers;
            for (std::size_t position = worker; position < sample.size(); position += workers)
            {
                TestSupport::writeFile(path, changedSample(sample, position));
                char answer = '0';
                try
                {
                    C_PVProjectIhm::readProjectFile(path);
                }
                catch (const std::exception&)
                {
                    answer = '1';
                }
                answers += answer;
            }
            const bool written = write(pipeEnds[1], answers.data(), answers.size()) ==
                                 static_cast<ssize_t>(answers.size());
            _exit(written ? 0 : 1); // nothing of the test program runs on in the worker
        }
        close(pipeEnds[1]);
        running.emplace_back(pid, pipeEnds[0]);
    }
    for (std::size_t worker = 0; worker < running.size(); ++worker)
    {
        std::string answers;
        char buffer[4096];
        for (ssize_t n; (n = read(running[worker].second, buffer, sizeof buffer)) > 0;)
            answers.append(buffer, static_cast<std::size_t>(n));
        close(running[worker].second);
        int status = 0;
        waitpid(running[worker].first, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "worker " << worker;
        for (std::size_t i = 0; i < answers.size(); ++i)
            refused.at(worker + i * workers) = answers[i] == '1';
        EXPECT_EQ(answers.size(), (sample.size() - worker + workers - 1) / workers) << "worker " << worker;
    }
    return refused;
}

// Every byte of the shipped sample changed in turn (changedSample): a change
// that the load refuses is told with the file's name and leaves the open
// project exactly as it was; a change it takes loads whole. The first step of
// the load sorts the changes; those it refuses, and one in STRIDE of those it
// takes, then go through the screen's load itself.
TEST_F(ProjectLoad, EverySingleByteChangeOfTheSampleLoadsWholeOrLeavesTheOpenProjectAsItWas)
{
    const std::size_t STRIDE = 64;
    openProject();
    const std::string sampleFile = ProjectTest::sampleProjectFile();
    m_Screen->loadProject(sampleFile);
    const std::string sample = TestSupport::readFile(sampleFile);
    const std::vector<bool> refusedFirst = refusedByTheFirstStep(sample, m_DataBase.path());
    const std::string path = m_DataBase.file("changed.orventa");

    std::string before = savedForm();
    std::string page = projectPage();
    std::size_t refused = 0;
    std::size_t taken = 0;
    std::size_t faults = 0;
    for (std::size_t position = 0; position < sample.size() && faults < 10; ++position)
    {
        const bool built = !refusedFirst[position];
        if (built && ++taken % STRIDE != 0)
            continue;
        const std::string bytes = changedSample(sample, position);
        TestSupport::writeFile(path, bytes);
        const std::string change = "byte " + std::to_string(position) + " set to " +
                                   std::to_string(static_cast<unsigned char>(bytes[position]));
        try
        {
            m_Screen->loadProject(path);
        }
        catch (const C_ZarkelException& e)
        {
            ++refused;
            const std::string message = e.what();
            const bool named = message.find("The file " + path + " could not be read: ") == 0;
            const bool kept = savedForm() == before && projectPage() == page;
            if (!named || !kept || built)
            {
                ++faults;
                ADD_FAILURE() << change << (built ? ": refused though it was built, " : ": ")
                              << (kept ? "" : "the open project changed, ") << message;
            }
            continue;
        }
        if (!built)
        {
            ++faults;
            ADD_FAILURE() << change << ": loaded though it was refused";
        }
        // The project read is the open project now.
        before = savedForm();
        page = projectPage();
    }
    // A change that puts a value outside its range loads, the value at its
    // nearest limit: what is refused is damage to the file's structure, its
    // codes and its counts.
    EXPECT_GT(refused, 300u);
    EXPECT_GT(taken, 3000u);
}
} // namespace
