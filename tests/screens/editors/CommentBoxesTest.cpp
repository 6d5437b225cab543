// The comments of every equipment editor wrap at their box's width and are
// read whole, locked or not: locked, the box takes no typing, yet a click puts
// its caret in it and the keys scroll it to the comment's last words. One
// picture per kind, locked, in English and in French.
#include "EditorTestSupport.h"

#include "screens/editors/C_BatteryIhm.h"
#include "screens/editors/C_HVConverterIhm.h"
#include "screens/editors/C_InverterIhm.h"
#include "screens/editors/C_PVModuleIhm.h"
#include "screens/editors/C_RegulatorIhm.h"

#include "support/EnglishAfterwards.h"
#include "support/PointerActions.h"

#include <string>

namespace
{
// A comment as the CEC inverter list writes them, longer than its box.
const std::string COMMENT = "Utility Interactive, 3 phase(s), 480 V, 60 Hz; weighted efficiency listed by the "
                            "California Energy Commission; the last words: END OF THE COMMENT";

template <class E, class T, const char* const* NAME>
struct Kind
{
    using Editor = E;
    using Object = T;
    static std::string name() { return *NAME; }
};
const char* const INVERTER = "inverter";
const char* const REGULATOR = "regulator";
const char* const CONVERTER = "HV-converter";
const char* const MODULE = "module";
const char* const BATTERY = "battery";

template <class K>
class CommentBoxes : public EditorTest::EditorFixture<typename K::Editor, typename K::Object>
{
};
using Kinds = ::testing::Types<Kind<C_InverterIhm, C_Inverter, &INVERTER>, Kind<C_RegulatorIhm, C_Regulator, &REGULATOR>,
                               Kind<C_HVConverterIhm, C_HVConverter, &CONVERTER>,
                               Kind<C_PVModuleIhm, C_PVModule, &MODULE>, Kind<C_BatteryIhm, C_Battery, &BATTERY>>;
TYPED_TEST_SUITE(CommentBoxes, Kinds);

TYPED_TEST(CommentBoxes, WrapAndAreReadWholeLockedOrNot)
{
    auto& editor = *this->m_Editor;
    Fl_Double_Window& window = *this->m_Window;
    Fl_Multiline_Input& box = *editor.m_CommentsInput;
    this->m_Object.setComment(COMMENT);
    editor.updateWidgetsFromObject();
    FltkTest::showAndWait(window);
    editor.m_Tabs->value(editor.m_ReferencePage);
    EXPECT_NE(box.type() & FL_INPUT_WRAP, 0);

    // Clicks into the box, then presses Ctrl+End: where the caret goes.
    const auto caretAfterCtrlEnd = [&] {
        box.position(0);
        TestSupport::leftClick(window, box.x() + 10, box.y() + 10);
        FltkTest::pressKeyInWindow(window, FL_End, "", FL_CTRL);
        FltkTest::settle();
        return Fl::focus() == &box ? box.position() : -1;
    };

    editor.lockEdition();
    EXPECT_TRUE(box.active());
    EXPECT_TRUE(box.readonly());
    EXPECT_EQ(caretAfterCtrlEnd(), box.size());
    FltkTest::pressKeyInWindow(window, 'x', "x");
    EXPECT_EQ(this->m_Object.getComment(), COMMENT);
    EXPECT_EQ(std::string(box.value()), COMMENT);
    const TestSupport::EnglishAfterwards back;
    for (const char* language : {"English", "Francais"})
    {
        I_StringsLocalizer::setLanguage(std::string(language));
        box.position(0);
        window.redraw();
        FltkTest::settle();
        TestSupport::writeScreenshot(window, "comments-locked-" + TypeParam::name() + "-" + language);
    }

    editor.unlockEdition();
    EXPECT_FALSE(box.readonly());
    EXPECT_EQ(caretAfterCtrlEnd(), box.size());
}
} // namespace
