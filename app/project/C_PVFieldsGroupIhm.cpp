#include "app/project/C_PVFieldsGroupIhm.h"

#include "app/fields/AutomaticAgeing.h"
#include "app/fields/C_PVFieldIhm.h"
#include "app/project/ProjectComputation.h"
#include "catalogue/CatalogueFiles.h"
#include "model/pv/C_PVProject.h"
#include "model/pv/ProjectTypeRules.h"
#include "screens/generic/ImageButtons.h"
#include "screens/results/C_PVFieldsGroupResultIhm.h"
#include "screens/results/widgets/C_StationSeasonsNotice.h"

#include <algorithm>
#include <optional>

namespace
{
enum ImageIndex
{
    ADD_IMAGE,
    REMOVE_IMAGE,
    CHART_IMAGE,
    LOAD_IMAGE,
    SAVE_IMAGE
};
} // namespace

C_PVFieldsGroupIhm::C_PVFieldsGroupIhm()
    : m_FieldsList(nullptr), m_AddFieldButton(nullptr), m_RemoveFieldButton(nullptr),
      m_ShowGraphicResultsButton(nullptr), m_LoadButton(nullptr), m_SaveButton(nullptr), m_FieldPage(nullptr),
      m_GroupResultsWindow(nullptr), m_StationSeasonsNotice(nullptr)
{
    m_Images = ImageButtons::loadImages({"../Data/Images/shape_square_add.png",
                                         "../Data/Images/shape_square_delete.png", "../Data/Images/chart_curve.png",
                                         "../Data/Images/drive_go.png", "../Data/Images/disk.png"});

    position(0, 0);
    size(1000, 650);
    begin();

    m_FieldsList = new Widget<Fl_Hold_Browser>(20, 40, 260, 400);
    m_FieldsList->align(FL_ALIGN_TOP_LEFT);
    // Every click on a line shows its field: the selected line too, whose
    // field a one-field project keeps closed until it is picked.
    m_FieldsList->when(FL_WHEN_CHANGED | FL_WHEN_NOT_CHANGED);

    m_AddFieldButton = ImageButtons::make(320, 40, 190, 40, m_Images[ADD_IMAGE].get());
    m_RemoveFieldButton = ImageButtons::make(320, 90, 190, 40, m_Images[REMOVE_IMAGE].get());
    m_RemoveFieldButton->deactivate();
    m_ShowGraphicResultsButton = ImageButtons::make(320, 140, 190, 40, m_Images[CHART_IMAGE].get());
    m_ShowGraphicResultsButton->deactivate();
    m_LoadButton = ImageButtons::make(40, 480, 270, 40, m_Images[LOAD_IMAGE].get());
    m_SaveButton = ImageButtons::make(40, 530, 270, 40, m_Images[SAVE_IMAGE].get());

    m_FieldPage = new C_PVFieldIhm();
    m_FieldPage->position(560, 40);
    m_FieldPage->hide();
    // Under the graphic results button, beside the field page.
    m_StationSeasonsNotice = new C_StationSeasonsNotice(320, 200, 200, 180);
    end();

    // A window of its own, shown on demand above the program's window.
    m_GroupResultsWindow = new C_PVFieldsGroupResultIhm();
    m_GroupResultsWindow->set_modal();
    m_GroupResultsWindow->hide();

    setCallBack(m_FieldsList, &C_PVFieldsGroupIhm::onFieldSelected);
    setCallBack(m_AddFieldButton, &C_PVFieldsGroupIhm::addField);
    setCallBack(m_RemoveFieldButton, &C_PVFieldsGroupIhm::removeField);
    setCallBack(m_ShowGraphicResultsButton, &C_PVFieldsGroupIhm::showGraphicResults);
    setCallBack(m_LoadButton, &C_PVFieldsGroupIhm::loadObjectFromFile);
    setCallBack(m_SaveButton, &C_PVFieldsGroupIhm::saveObjectToFile);
    setCallBack(m_FieldPage, &C_PVFieldsGroupIhm::onFieldChanged);

    setLabels();
}

C_PVFieldsGroupIhm::~C_PVFieldsGroupIhm()
{
    delete m_GroupResultsWindow;
    // The widgets go with the group first; the images outlive every widget
    // that draws them.
    clear();
}

void C_PVFieldsGroupIhm::setLabels()
{
    m_FieldsList->setLabel(getString("LABEL_FIELDSLIST"));
    m_AddFieldButton->setLabel(getString("LABEL_ADDFIELD"));
    m_RemoveFieldButton->setLabel(getString("LABEL_REMOVEFIELD"));
    m_ShowGraphicResultsButton->setLabel(getString("LABEL_SHOWGRAPHICRESULTS"));
    m_LoadButton->setLabel(getString("LABEL_LOAD"));
    m_SaveButton->setLabel(getString("LABEL_SAVE"));
}

unsigned int C_PVFieldsGroupIhm::projectTypeId() const
{
    if (!hasObject() || m_Object->getPVProject() == nullptr)
        return 0;
    return m_Object->getPVProject()->getTypeId();
}

void C_PVFieldsGroupIhm::showField(int index)
{
    m_FieldsList->select(index + 1);
    m_FieldPage->setObject(&m_Object->getField(index));
}

void C_PVFieldsGroupIhm::warnOneFieldOnly()
{
    UserDialogs::choice(getString("LABEL_ONEFIELDONLY"), getString("LABEL_OK"));
}

void C_PVFieldsGroupIhm::updateAddFieldButton()
{
    const unsigned int count = hasObject() ? m_Object->getFieldsCount() : 0;
    if (ProjectTypeRules::allowsAnotherField(projectTypeId(), count))
        m_AddFieldButton->activate();
    else
        m_AddFieldButton->deactivate();
}

void C_PVFieldsGroupIhm::fillFieldsList()
{
    const int n = hasObject() ? static_cast<int>(m_Object->getFieldsCount()) : 0;
    const int line = m_FieldsList->value();
    m_FieldsList->clear();
    updateAddFieldButton();
    if (n == 0)
    {
        m_FieldPage->hide();
        // The page's field may have gone with the group's fields.
        m_FieldPage->setObject(nullptr);
        m_RemoveFieldButton->deactivate();
        m_ShowGraphicResultsButton->deactivate();
        showStationSeasons();
        return;
    }
    for (int i = 0; i < n; ++i)
        m_FieldsList->addItem(m_Object->getField(i).getName());
    m_FieldPage->show();
    m_RemoveFieldButton->activate();
    m_ShowGraphicResultsButton->activate();
    if (line == 0 || line > n)
        showField(0);
    else
        showField(line - 1);
    showStationSeasons();
}

void C_PVFieldsGroupIhm::showStationSeasons()
{
    const C_PVProject* project = hasObject() ? m_Object->getPVProject() : nullptr;
    if (project == nullptr)
    {
        m_StationSeasonsNotice->hide();
        return;
    }
    if (!m_StationSeasonsNotice->showFor(*project))
        m_ShowGraphicResultsButton->deactivate();
}

void C_PVFieldsGroupIhm::setObject(C_PVFieldsGroup* group)
{
    // Another group: the field the page shows is not one of its fields.
    if (group != m_Object)
        m_FieldPage->hide();
    C_GenericObjectIhmBase<C_PVFieldsGroup, Widget<Fl_Group> >::setObject(group);
}

void C_PVFieldsGroupIhm::updateWidgetsFromObject()
{
    // The field the user has open in the page, if any.
    const C_PVField* open = m_FieldPage->visible() ? m_FieldPage->getObject() : nullptr;
    fillFieldsList();
    if (!hasObject() || m_Object->getFieldsCount() == 0)
        return;
    // A one-field project shows its field once the user picks it in the list
    // or a project load shows it; the page stays open on that field while it
    // is still in the group (its edits, the name typed letter by letter, each
    // bring a refresh).
    if (!ProjectTypeRules::allowsOneFieldOnly(projectTypeId()))
        return;
    const int line = m_FieldsList->value();
    if (open == nullptr || line == 0 || open != &m_Object->getField(line - 1))
        m_FieldPage->hide();
}

void C_PVFieldsGroupIhm::refreshFields(C_PVFieldsGroup* group)
{
    // The group was replaced in place (a project was loaded): the page shows
    // the selected field whatever the project's kind, and the refreshes that
    // follow keep it open on that field. The field shown opens anew, even at
    // the place of the one shown before: its editor takes its settings from
    // the field read, not from the field it replaced.
    m_FieldPage->setObject(nullptr);
    fillFieldsList();
    if (group == nullptr)
        return;
    for (unsigned int i = 0; i < group->getFieldsCount(); ++i)
        m_FieldPage->selectFieldEquipment(group->getField(static_cast<int>(i)));
}

void C_PVFieldsGroupIhm::onFieldSelected()
{
    if (!hasObject())
        return;
    const int line = m_FieldsList->value();
    if (line == 0)
    {
        m_FieldPage->hide();
        return;
    }
    m_FieldPage->show();
    m_FieldPage->setObject(&m_Object->getField(line - 1));
}

void C_PVFieldsGroupIhm::onFieldChanged()
{
    const int line = m_FieldsList->value();
    fillFieldsList();
    if (line > 0)
        m_FieldsList->select(line);
    do_callback();
}

void C_PVFieldsGroupIhm::addField()
{
    UserDialogs::runCommand([this] {
        if (!hasObject())
            return;
        const int n = static_cast<int>(m_Object->getFieldsCount());
        m_FieldPage->show();
        if (!ProjectTypeRules::allowsAnotherField(projectTypeId(), static_cast<unsigned int>(n)))
        {
            warnOneFieldOnly();
            m_AddFieldButton->deactivate();
            return;
        }
        m_RemoveFieldButton->activate();
        m_Object->addField();
        C_PVField& added = m_Object->getField(static_cast<int>(m_Object->getFieldsCount()) - 1);
        // Named in the screen's language.
        added.setName(getString("LABEL_NEWFIELD"));
        // Its modules age as their guarantee gives: the field editor opens it
        // with the ageing's Auto box ticked.
        if (const std::optional<double> ageing = AutomaticAgeing::guaranteed(added))
            added.setPerYearModulePerformanceDecreaseCoefficient(*ageing);
        fillFieldsList();
        // The selection stays on the field that was last before the addition.
        showField(std::max(n - 1, 0));
        do_callback();
    });
}

void C_PVFieldsGroupIhm::removeField()
{
    UserDialogs::runCommand([this] {
        if (!hasObject())
            return;
        int line = m_FieldsList->value();
        if (line != 0)
            m_Object->removeField(line - 1);
        fillFieldsList();
        const int n = static_cast<int>(m_Object->getFieldsCount());
        if (n > 0)
            showField(std::max(std::min(line, n) - 1, 0));
        if (line != 0)
            do_callback();
    });
}

void C_PVFieldsGroupIhm::showGraphicResults()
{
    UserDialogs::runCommand([this] {
        if (!hasObject())
            return;
        m_GroupResultsWindow->setFieldsGroup(m_Object);
        m_GroupResultsWindow->show();
    });
}

void C_PVFieldsGroupIhm::readObjectFile(const std::string& path)
{
    if (!hasObject())
        return;
    // The group read is computed in a copy of the open project first: whatever
    // the model refuses in it stops the load here, before the open group, its
    // project or the screen has changed. The message names the file.
    C_PVFieldsGroup loaded;
    C_GenericDatabaseObject<C_PVFieldsGroup>::readNewObject(loaded, path);
    // A project of one field only refuses a group of several, as it refuses
    // an added field.
    if (!ProjectTypeRules::allowsFieldsCount(projectTypeId(), loaded.getFieldsCount()))
    {
        warnOneFieldOnly();
        return;
    }
    if (const C_PVProject* project = m_Object->getPVProject())
        CatalogueFiles::checkedRead(path, C_GenericDatabaseObject<C_PVFieldsGroup>::ms_CollectionName,
                                    [project, &loaded] {
                                        C_PVProject trial(*project);
                                        trial.setPVFields(loaded);
                                        ProjectComputation::computeProduction(trial);
                                    });

    // Then it takes the open group's place.
    onBeforeLoad();
    takeLoadedObject(loaded, [this] { onAfterLoad(); });
}

void C_PVFieldsGroupIhm::onBeforeLoad()
{
    m_LinksBeforeLoad.keep(*m_Object);
}

void C_PVFieldsGroupIhm::onAfterLoad()
{
    m_LinksBeforeLoad.restore(*m_Object);
    fillFieldsList();
    if (m_Object->getFieldsCount() > 0)
    {
        m_FieldPage->show();
        showField(0);
    }
    else
    {
        m_FieldPage->hide();
    }
    do_callback();
}
