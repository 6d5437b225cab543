// Choices renamed after a language change: label choices keep their chosen
// item, catalogue choices keep their chosen id, whatever the new names.
#include <gtest/gtest.h>

#include "screens/generic/CatalogueChoices.h"
#include "screens/generic/ChoiceTexts.h"

#include <cstdint>
#include <string>
#include <vector>

namespace
{
std::vector<std::string> itemTexts(const Widget<Fl_Choice>& choice)
{
    std::vector<std::string> texts;
    for (int i = 0; i + 1 < choice.size(); ++i)
        if (choice.menu()[i].text != nullptr)
            texts.push_back(choice.getItemText(i));
    return texts;
}

unsigned int chosenId(const Widget<Fl_Choice>& choice)
{
    unsigned int id = 12345;
    EXPECT_TRUE(CatalogueChoices::chosenId(choice, id));
    return id;
}

TEST(ChoiceTexts, RenamesTheItemsAndKeepsTheChosenOne)
{
    Widget<Fl_Choice> choice(0, 0, 200, 25);
    ChoiceTexts::relabel(choice, {"Alternating current (AC)", "Direct current (DC)"}); // an empty choice is filled
    ASSERT_EQ((std::vector<std::string>{"Alternating current (AC)", "Direct current (DC)"}), itemTexts(choice));
    choice.value(1);

    // Latin-1 texts, and a "/" that a menu would otherwise take for a submenu.
    ChoiceTexts::relabel(choice, {"Courant alternatif (AC)", "Courant continu (DC) \xE9t\xE9 / hiver"});
    EXPECT_EQ((std::vector<std::string>{"Courant alternatif (AC)", "Courant continu (DC) \xE9t\xE9 / hiver"}),
              itemTexts(choice));
    EXPECT_EQ(1, choice.value());
    EXPECT_STREQ("Courant continu (DC) \xC3\xA9t\xC3\xA9 / hiver", choice.text()); // UTF-8 for FLTK
}

TEST(CatalogueChoices, CarryTheIdsAndKeepTheChosenIdAcrossNewNames)
{
    Widget<Fl_Choice> choice(0, 0, 200, 25);
    CatalogueChoices::fill(choice, {{"Grid-connected", 0}, {"Stand-alone with batteries", 3}});
    EXPECT_EQ(0u, chosenId(choice)); // nothing chosen before: the first item
    choice.value(1);
    EXPECT_EQ(3u, chosenId(choice));

    // The same ids under other names, in another order.
    CatalogueChoices::fill(choice, {{"Autonome avec batteries", 3}, {"Raccord\xE9 au r\xE9seau", 0}});
    EXPECT_EQ((std::vector<std::string>{"Autonome avec batteries", "Raccord\xE9 au r\xE9seau"}), itemTexts(choice));
    EXPECT_EQ(3u, chosenId(choice));

    // A name with "/" makes a submenu: the id is still found among the items.
    CatalogueChoices::fill(choice, {{"AC/DC", 1}, {"Z", 3}});
    EXPECT_EQ(3u, chosenId(choice));

    // The chosen id is gone: the first item.
    CatalogueChoices::fill(choice, {{"Other", 7}, {"Another", 8}});
    EXPECT_EQ(8u, chosenId(choice)); // the list's order: "Another" sorts first

    // An empty list (its file is missing): nothing to choose.
    CatalogueChoices::fill(choice, {});
    unsigned int id = 99;
    EXPECT_FALSE(CatalogueChoices::chosenId(choice, id));
    EXPECT_EQ(99u, id);
}
} // namespace
