#pragma once
// A selector whose kind's folder holds one damaged and one empty object file
// among good ones, built through the real message window (shown and answered
// as a user would): the selector is built whole inside the screen that holds
// it, lists the good objects, names the two files once, and its editor opens
// on a chosen line. Shared by the selectors of every kind.
#include "EditorTestSupport.h"

#include "catalogue/C_GenericDatabaseObject.h"
#include "support/MessageWindowAnswerer.h"

#include <FL/Fl_Box.H>

#include <boost/filesystem/operations.hpp>

#include <algorithm>
#include <string>
#include <vector>

namespace EditorTest
{
template <class Selector, class T>
void expectUnreadableFilesHideNoObject(const T& first, const T& second, int width, int height,
                                       const std::string& screenshot)
{
    using Kind = C_GenericDatabaseObject<T>;
    Environment environment;
    const std::string folder = environment.folderOf(Kind::ms_CollectionName);
    boost::filesystem::create_directories(folder);
    Kind::saveObjectFile(first, folder + "/first" + Kind::ms_FileExtension);
    Kind::saveObjectFile(second, folder + "/second" + Kind::ms_FileExtension);
    // A file cut short (a copy that stopped half-way) and a 0-byte file.
    const std::string good = TestSupport::readFile(folder + "/first" + Kind::ms_FileExtension);
    const std::string damaged = folder + "/damaged" + Kind::ms_FileExtension;
    const std::string empty = folder + "/empty" + Kind::ms_FileExtension;
    TestSupport::writeFile(damaged, good.substr(0, good.size() / 2));
    TestSupport::writeFile(empty, "");

    TestSupport::MessageWindowAnswerer answerer; // the real dialogs, their window shown
    Fl_Double_Window window(0, 0, width, height, "Selector");
    auto* selector = new Selector();
    auto* madeAfter = new Fl_Box(0, 0, 10, 10); // the screen goes on after the selector
    window.end();

    EXPECT_EQ(selector->parent(), &window);
    EXPECT_EQ(madeAfter->parent(), &window);
    EXPECT_EQ(selector->m_ObjectsBrowser->parent(), selector);
    EXPECT_EQ(selector->m_ObjectIhm->parent(), selector);

    std::vector<std::string> expected = {first.getName(), second.getName()};
    std::sort(expected.begin(), expected.end());
    std::vector<std::string> listed;
    for (int line = 1; line <= selector->m_ObjectsBrowser->size(); ++line)
        listed.push_back(selector->m_ObjectsBrowser->getItemText(line));
    EXPECT_EQ(listed, expected);

    ASSERT_EQ(answerer.messages().size(), 1u);
    const std::string& message = answerer.messages()[0];
    EXPECT_NE(message.find(damaged), std::string::npos) << message;
    EXPECT_NE(message.find(empty), std::string::npos) << message;
    EXPECT_EQ(message.find("first"), std::string::npos) << message;

    selector->m_ObjectsBrowser->select(1);
    selector->m_ObjectsBrowser->value(1);
    selector->m_ObjectsBrowser->do_callback();
    FltkTest::showAndWait(window);
    EXPECT_TRUE(selector->m_ObjectIhm->visible_r());
    EXPECT_EQ(selector->m_ObjectIhm->window(), &window);
    TestSupport::writeScreenshot(window, screenshot);
    window.hide();
}
} // namespace EditorTest
