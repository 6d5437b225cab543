#include "screens/generic/ChoiceTexts.h"

#include "foundation/C_CaracterSetConversions.h"

namespace ChoiceTexts
{
void relabel(Widget<Fl_Choice>& choice, const std::vector<std::string>& texts)
{
    const int chosen = choice.value();
    for (std::size_t i = 0; i < texts.size(); ++i)
    {
        const int item = static_cast<int>(i);
        // FLTK's replace copies the text of a menu built with add().
        if (item < choice.size() - 1)
            choice.replace(item, C_CaracterSetConversions::Latin1ToLocal(texts[i]).c_str());
        else
            choice.addItem(texts[i]);
    }
    if (chosen >= 0)
        choice.value(chosen);
}
} // namespace ChoiceTexts
