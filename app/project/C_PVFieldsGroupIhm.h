#pragma once
// The PV fields page of the project screen: edits the project's own field
// group in place. It lists the group's fields by name, adds and removes
// fields, shows the chosen field in the field view page, opens the group's
// graphic results window and saves or loads the whole group as a file. While
// the project's station does not give the site's seasons, its figures are
// held (the field page's production, the graphic results) and a notice says why.
//
// It runs its own FLTK callback (the project screen's recompute) when a field
// was added, removed or changed in the field view page and after a group was
// loaded or saved.

#include "app/fields/ProductionLinks.h"
#include "model/pv/C_PVFieldsGroup.h"
#include "screens/generic/C_GenericObjectIhmBase.h"

#include <memory>
#include <vector>

class C_PVFieldIhm;
class C_PVFieldsGroupResultIhm;
class C_PVProject;
class C_PVSite;
class C_StationSeasonsNotice;
class Fl_PNG_Image;

class C_PVFieldsGroupIhm : public C_GenericObjectIhmBase<C_PVFieldsGroup, Widget<Fl_Group> >
{
public:
    // A 1000 x 650 group with its top-left corner at (0, 0).
    C_PVFieldsGroupIhm();
    ~C_PVFieldsGroupIhm() override;

    void setLabels() override;
    // A group other than the one shown closes the field page first.
    void setObject(C_PVFieldsGroup* group) override;
    // Refills the list; a one-field project keeps its field page shown only
    // while the field it shows (picked by the user, or shown after a project
    // load) is still in the group.
    void updateWidgetsFromObject() override;
    void updateObjectFromWidgets() override {}
    void onBeforeLoad() override;
    void onAfterLoad() override;
    // The load command's reading: the group read is bound to the open group's
    // project and computed in a copy of that project before it takes the open
    // group's place; a file that cannot be read, or whose group the model
    // refuses, throws C_ZarkelException naming the file and leaves the group,
    // its project and the screen as they were. A group of more fields than
    // the project's kind holds is refused with the one-field warning, before
    // anything has changed.
    void readObjectFile(const std::string& path) override;

    // Refills the list and the field page from the group.
    void fillFieldsList();
    // After a project load (the group replaced in place): the list refilled
    // and the selected field shown in the field page, whatever the project's
    // kind, then every field of the given group made present in the field
    // editor's selectors.
    void refreshFields(C_PVFieldsGroup* group);

    void onFieldSelected();
    void onFieldChanged();
    void addField();
    void removeField();
    void showGraphicResults();

    Widget<Fl_Hold_Browser>& fieldsList() const { return *m_FieldsList; }
    Widget<Fl_Button>& addFieldButton() const { return *m_AddFieldButton; }
    Widget<Fl_Button>& removeFieldButton() const { return *m_RemoveFieldButton; }
    Widget<Fl_Button>& showGraphicResultsButton() const { return *m_ShowGraphicResultsButton; }
    Widget<Fl_Button>& loadButton() const { return *m_LoadButton; }
    Widget<Fl_Button>& saveButton() const { return *m_SaveButton; }
    C_PVFieldIhm& fieldPage() const { return *m_FieldPage; }
    C_PVFieldsGroupResultIhm& groupResultsWindow() const { return *m_GroupResultsWindow; }
    C_StationSeasonsNotice& stationSeasonsNotice() const { return *m_StationSeasonsNotice; }

private:
    // The type id of the group's project; 0 without a group or project.
    unsigned int projectTypeId() const;
    // Shows field `index` in the field page and selects list line index + 1.
    void showField(int index);
    // The add button follows the project: active whenever another field is
    // allowed, inactive otherwise.
    void updateAddFieldButton();
    // The warning of a project that holds one field only.
    void warnOneFieldOnly();
    // While the project's station does not give the site's seasons, the
    // graphic results (drawn from it) cannot be opened and the notice says why.
    void showStationSeasons();

    Widget<Fl_Hold_Browser>* m_FieldsList;
    Widget<Fl_Button>* m_AddFieldButton;
    Widget<Fl_Button>* m_RemoveFieldButton;
    Widget<Fl_Button>* m_ShowGraphicResultsButton;
    Widget<Fl_Button>* m_LoadButton;
    Widget<Fl_Button>* m_SaveButton;
    C_PVFieldIhm* m_FieldPage;
    C_PVFieldsGroupResultIhm* m_GroupResultsWindow;
    C_StationSeasonsNotice* m_StationSeasonsNotice;
    ProductionLinks m_LinksBeforeLoad;
    std::vector<std::unique_ptr<Fl_PNG_Image>> m_Images;
};
