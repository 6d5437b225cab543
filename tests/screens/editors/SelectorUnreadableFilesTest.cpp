// Every catalogue selector of the editors with a damaged and an empty object
// file among good ones: the good objects are listed, the two files named, and
// the editor opens (the site selector's case is with the site page's tests).
#include "UnreadableCatalogueFiles.h"

#include "screens/editors/C_BatterySelectorIhm.h"
#include "screens/editors/C_EconomicParametersSelectorIhm.h"
#include "screens/editors/C_HVConverterSelectorIhm.h"
#include "screens/editors/C_InverterSelectorIhm.h"
#include "screens/editors/C_MeteoStationSelectorIhm.h"
#include "screens/editors/C_PVModuleSelectorIhm.h"
#include "screens/editors/C_RegulatorSelectorIhm.h"

#include "foundation/widgets/CustomLabels.h"
#include "support/SolarSamples.h"

namespace
{
// An object of the kind with a name and the first entries of its lists, as
// the loads take them.
template <class T>
T named(const std::string& name)
{
    C_GenericDatabaseObject<T>::loadTypesList();
    C_GenericDatabaseObject<T>::loadManufacturersList();
    T object;
    object.setName(name);
    if (!T::ms_TypesList.empty())
        object.setTypeId(T::ms_TypesList.begin()->second);
    if (!T::ms_ManufacturersList.empty())
        object.setManufacturerId(T::ms_ManufacturersList.begin()->second);
    return object;
}

template <>
C_MeteoStation named<C_MeteoStation>(const std::string& name)
{
    C_GenericDatabaseObject<C_MeteoStation>::loadTypesList();
    C_MeteoStation station;
    TestSupport::fillStationFromClimate(station, 5, false);
    station.setName(name);
    station.setTypeId(C_MeteoStation::ms_TypesList.begin()->second);
    return station;
}

// One selector kind: its screen and the size of the page that holds it.
template <class S, class T, int W, int H>
struct Kind
{
    using Selector = S;
    using Object = T;
    static constexpr int width = W;
    static constexpr int height = H;
};

template <class K>
class SelectorWithUnreadableFiles : public ::testing::Test
{
protected:
    SelectorWithUnreadableFiles() { init_custom_labels(); } // the tab titles' label type, as start-up makes it
};

using Kinds = ::testing::Types<Kind<C_BatterySelectorIhm, C_Battery, 775, 585>,
                               Kind<C_HVConverterSelectorIhm, C_HVConverter, 775, 585>,
                               Kind<C_RegulatorSelectorIhm, C_Regulator, 775, 445>,
                               Kind<C_InverterSelectorIhm, C_Inverter, 775, 445>,
                               Kind<C_PVModuleSelectorIhm, C_PVModule, 775, 445>,
                               Kind<C_MeteoStationSelectorIhm, C_MeteoStation, 1000, 650>,
                               Kind<C_EconomicParametersSelectorIhm, C_EconomicParameters, 1000, 650>>;
TYPED_TEST_SUITE(SelectorWithUnreadableFiles, Kinds);

TYPED_TEST(SelectorWithUnreadableFiles, ListsTheGoodObjectsAndOpensTheEditor)
{
    using T = typename TypeParam::Object;
    const std::string& collection = C_GenericDatabaseObject<T>::ms_CollectionName;
    EditorTest::expectUnreadableFilesHideNoObject<typename TypeParam::Selector, T>(
        named<T>("Alpha " + collection), named<T>("Beta " + collection), TypeParam::width, TypeParam::height,
        "selector-unreadable-files-" + collection);
}
} // namespace
