#pragma once
// A field or a field group read from its file comes back unbound (the file
// holds no links): the screens that load one in place keep the project and
// site it was bound to and bind the loaded object to them again.

class C_PVProject;
class C_PVSite;

struct ProductionLinks
{
    C_PVProject* project = nullptr;
    C_PVSite* site = nullptr;

    // T: C_PVField or C_PVFieldsGroup.
    template <class T> void keep(const T& bound)
    {
        project = bound.getPVProject();
        site = bound.getPVSite();
    }
    template <class T> void restore(T& loaded) const
    {
        loaded.setPVProject(project);
        loaded.setPVSite(site);
    }
};
