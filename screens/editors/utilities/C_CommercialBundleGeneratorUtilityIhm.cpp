/*
 * Runs a window that packs object files of one kind into a bundle. The item number in the category
 * list picks the model class: forCategory turns that number into a type, and both button handlers
 * pass through it to reach the header's templates. The chosen paths wait in m_ChosenFiles until
 * the generate button reads them, so choosing comes before generating.
 */
#include "screens/editors/utilities/C_CommercialBundleGeneratorUtilityIhm.h"

#include "model/pv/C_Battery.h"
#include "model/pv/C_EconomicParameters.h"
#include "model/pv/C_HVConverter.h"
#include "model/pv/C_Inverter.h"
#include "model/pv/C_PVModule.h"
#include "model/pv/C_Regulator.h"
#include "model/solar/C_MeteoStation.h"

#include "foundation/C_CaracterSetConversions.h"
#include "screens/editors/utilities/UtilityCategoryChoice.h"

#include <FL/Fl.H>

#include <memory>

namespace
{
// Position in this table is the item number, so it must match the cases of forCategory: index 2
// shows "LABEL_PVMODULES" and case 2 handles C_PVModule. Reordering one without the other would
// pack a kind the user did not pick.
const char* const CATEGORY_KEYS[C_CommercialBundleGeneratorUtilityIhm::CATEGORY_COUNT] = {
    "LABEL_BATTERIES",  "LABEL_METEOSTATIONS", "LABEL_PVMODULES",    "LABEL_INVERTERS",
    "LABEL_REGULATORS", "LABEL_HVCONVERTERS",  "LABEL_ECONOMIC_PARA"};
} // namespace

C_CommercialBundleGeneratorUtilityIhm::C_CommercialBundleGeneratorUtilityIhm()
    : I_StringsLocalizer("CommercialBundleGeneratorUtilityIhm.xml"), C_Ihm(0, 0, 800, 600, nullptr),
      m_CategoryChoice(nullptr), m_IdentifierInput(nullptr), m_ChooseFilesButton(nullptr), m_GenerateButton(nullptr)
{
    // Widgets created between begin() and end() become children of this window, and an FLTK group
    // deletes its children; that is why the raw pointers are not deleted here.
    begin();
    m_CategoryChoice = new Widget<Fl_Choice>(100, 20, 260, 25);
    m_CategoryChoice->align(FL_ALIGN_TOP | FL_ALIGN_LEFT);
    m_ChooseFilesButton = new Widget<Fl_Button>(370, 20, 250, 25);
    m_ChooseFilesButton->box(FL_PLASTIC_UP_BOX);
    m_IdentifierInput = new Widget<Fl_Input>(100, 80, 250, 25);
    m_IdentifierInput->align(FL_ALIGN_TOP | FL_ALIGN_LEFT);
    m_GenerateButton = new Widget<Fl_Button>(370, 80, 250, 25);
    m_GenerateButton->box(FL_PLASTIC_UP_BOX);
    end();
    setCallBack(m_ChooseFilesButton, &C_CommercialBundleGeneratorUtilityIhm::onChooseFiles);
    setCallBack(m_GenerateButton, &C_CommercialBundleGeneratorUtilityIhm::onGenerateBundle);
    // Fills the category list too, so it has to precede value(0), which needs an item to select.
    setLabels();
    m_CategoryChoice->value(0);
    centerOnScreen();
    show();
}

C_CommercialBundleGeneratorUtilityIhm::~C_CommercialBundleGeneratorUtilityIhm() = default;

void C_CommercialBundleGeneratorUtilityIhm::run()
{
    Fl::lock();
    Fl::visual(FL_DOUBLE | FL_INDEX);
    std::unique_ptr<C_CommercialBundleGeneratorUtilityIhm> window(new C_CommercialBundleGeneratorUtilityIhm());
    // Returns once no window is shown, which hide() in onClose brings about; only then does the
    // unique_ptr destroy the window.
    Fl::run();
}

void C_CommercialBundleGeneratorUtilityIhm::setLabels()
{
    m_Title = C_CaracterSetConversions::Latin1ToLocal(getString("LABEL_TITLE"));
    // FLTK keeps the pointer and not a copy, so the converted title has to live in a member.
    label(m_Title.c_str());
    m_CategoryChoice->setLabel(getString("LABEL_OBJECT_CATEGORY"));
    m_ChooseFilesButton->setLabel(getString("LABEL_CHOOSE_FILES_BUTTON"));
    m_IdentifierInput->setLabel(getString("LABEL_BUNDLE_IDENTIFIER"));
    m_GenerateButton->setLabel(getString("LABEL_GENERATE_BUNDLE_BUTTON"));
    UtilityWindows::refillCategoryChoice(*m_CategoryChoice, CATEGORY_KEYS, *this);
}

void C_CommercialBundleGeneratorUtilityIhm::onClose()
{
    hide();
}

std::string C_CommercialBundleGeneratorUtilityIhm::completeWithExtension(const std::string& chosen,
                                                                         const std::string& extension)
{
    // The size test comes first so that the subtraction cannot wrap. With ".abc" as extension,
    // "x.abc" stays as it is, "x" becomes "x.abc" and ".abc" alone becomes ".abc.abc".
    const bool complete = chosen.size() > extension.size() &&
                          chosen.compare(chosen.size() - extension.size(), extension.size(), extension) == 0;
    return complete ? chosen : chosen + extension;
}

namespace
{
// Runs action for the kind of a category item; nothing for no item.
template <class Action>
void forCategory(int item, Action&& action)
{
    // The null pointers only carry a type for the action to deduce and must not be dereferenced.
    // FLTK gives -1 when no item is selected, which falls to default.
    switch (item)
    {
    case 0: action(static_cast<C_Battery*>(nullptr)); break;
    case 1: action(static_cast<C_MeteoStation*>(nullptr)); break;
    case 2: action(static_cast<C_PVModule*>(nullptr)); break;
    case 3: action(static_cast<C_Inverter*>(nullptr)); break;
    case 4: action(static_cast<C_Regulator*>(nullptr)); break;
    case 5: action(static_cast<C_HVConverter*>(nullptr)); break;
    case 6: action(static_cast<C_EconomicParameters*>(nullptr)); break;
    default: break;
    }
}
} // namespace

void C_CommercialBundleGeneratorUtilityIhm::onChooseFiles()
{
    UserDialogs::runCommand([this] {
        forCategory(m_CategoryChoice->value(), [this](auto* kind) {
            chooseObjectFiles<std::remove_pointer_t<decltype(kind)>>();
        });
    });
}

void C_CommercialBundleGeneratorUtilityIhm::onGenerateBundle()
{
    UserDialogs::runCommand([this] {
        // An exception from generateBundle, such as the one for a bundle that could not be
        // written, leaves through both lambdas into runCommand.
        forCategory(m_CategoryChoice->value(), [this](auto* kind) {
            generateBundle<std::remove_pointer_t<decltype(kind)>>();
        });
    });
}
