/*
 * Shows message windows whose life runs through a shared map of states. queue only stores a text;
 * updatePopUpList builds the windows, shows those marked CREATED and deletes those marked HIDDEN,
 * while hide() merely marks. The text queue and the map are static and have no lock of their own,
 * so calls belong on the GUI thread.
 */
#include "foundation/widgets/C_PopUpMessage.h"

#include "foundation/C_CaracterSetConversions.h"

#include <FL/Fl.H>

std::vector<std::string> C_PopUpMessage::ms_TextQueue;
std::map<C_PopUpMessage*, int> C_PopUpMessage::ms_PopUpList;

namespace
{
constexpr int WINDOW_WIDTH = 420;
constexpr int WINDOW_HEIGHT = 250;
constexpr int BUTTON_Y = 210;
constexpr int BUTTON_WIDTH = 75;
constexpr int BUTTON_HEIGHT = 30;
// The slots are 80 apart, a button of 75 and a gap of 5; the third ends at 335 + 75 = 410, level
// with the right edge of the text (10 + 400).
constexpr int FIRST_BUTTON_X = 175;
constexpr int SECOND_BUTTON_X = 255;
constexpr int THIRD_BUTTON_X = 335;
} // namespace

C_PopUpMessage::C_PopUpMessage(const std::string& text)
    : I_StringsLocalizer("PopUpMessageWidget.xml")
    , Widget<Fl_Double_Window>(0, 0, WINDOW_WIDTH, WINDOW_HEIGHT)
    , m_pMessageOutput(nullptr)
    , m_pFirstButton(nullptr)
    , m_pSecondButton(nullptr)
    , m_pThirdButton(nullptr)
{
    begin();
    m_pMessageOutput = new Widget<Fl_Multiline_Output>(10, 10, 400, 190);
    m_pMessageOutput->box(FL_DOWN_FRAME);
    m_pMessageOutput->type(m_pMessageOutput->type() | FL_INPUT_WRAP);
    // FLTK copies the value; it takes its own character set like every text.
    m_pMessageOutput->value(C_CaracterSetConversions::Latin1ToLocal(text).c_str());
    end();
    setLabels();
    ms_PopUpList.insert(std::make_pair(this, static_cast<int>(CREATED)));
}

C_PopUpMessage::~C_PopUpMessage()
{
    // A window destroyed by its owner leaves the list, so that the next
    // updatePopUpList never shows or deletes a window that is gone.
    ms_PopUpList.erase(this);
    // Each child is taken out of the group before it is deleted, so that the window's own
    // destructor has none of these left to delete.
    for (Fl_Widget* child : {static_cast<Fl_Widget*>(m_pMessageOutput), static_cast<Fl_Widget*>(m_pFirstButton),
                             static_cast<Fl_Widget*>(m_pSecondButton), static_cast<Fl_Widget*>(m_pThirdButton)})
    {
        if (child != nullptr)
        {
            remove(child);
            delete child;
        }
    }
    m_FirstCallback.clear();
    m_SecondCallback.clear();
    m_ThirdCallback.clear();
}

void C_PopUpMessage::setLabels()
{
    setLabel(getString("LABEL_WINDOW"));
}

void C_PopUpMessage::show()
{
    Widget<Fl_Double_Window>::show();
}

// Hides and marks the window but does not delete it: the Ok button calls this from its own
// callback, and deleting here would destroy the button and the function still running.
void C_PopUpMessage::hide()
{
    Widget<Fl_Double_Window>::hide();
    ms_PopUpList[this] = HIDDEN;
    if (Fl_Window* first = Fl::first_window())
        Fl::focus(first);
}

Widget<Fl_Button>* C_PopUpMessage::addButton(int x, void (C_PopUpMessage::*onPress)(), const std::string& text)
{
    auto* button = new Widget<Fl_Button>(x, BUTTON_Y, BUTTON_WIDTH, BUTTON_HEIGHT);
    button->setLabel(text);
    // The constructor has already called end(), so the button must be added explicitly.
    add(button);
    setCallBack(button, onPress);
    return button;
}

void C_PopUpMessage::setFirstButton(boost::function0<void>& callback, const std::string& text)
{
    m_FirstCallback = callback;
    m_pFirstButton = addButton(FIRST_BUTTON_X, &C_PopUpMessage::onFirstButton, text);
}

void C_PopUpMessage::setSecondButton(boost::function0<void>& callback, const std::string& text)
{
    m_SecondCallback = callback;
    m_pSecondButton = addButton(SECOND_BUTTON_X, &C_PopUpMessage::onSecondButton, text);
}

void C_PopUpMessage::setThirdButton(boost::function0<void>& callback, const std::string& text)
{
    m_ThirdCallback = callback;
    m_pThirdButton = addButton(THIRD_BUTTON_X, &C_PopUpMessage::onThirdButton, text);
}

void C_PopUpMessage::onFirstButton()
{
    m_FirstCallback();
}

void C_PopUpMessage::onSecondButton()
{
    m_SecondCallback();
}

void C_PopUpMessage::onThirdButton()
{
    m_ThirdCallback();
}

void C_PopUpMessage::centerOnScreen()
{
    // On a 1920 by 1080 screen this gives (1920 - 420) / 2 = 750 and (1080 - 250) / 2 = 415.
    position((Fl::w() - w()) / 2, (Fl::h() - h()) / 2);
}

void C_PopUpMessage::queue(const std::string& text)
{
    ms_TextQueue.push_back(text);
}

void C_PopUpMessage::updatePopUpList()
{
    for (const std::string& text : ms_TextQueue)
    {
        C_PopUpMessage* window = new C_PopUpMessage(text);
        boost::function0<void> hideIt = [window] { window->hide(); };
        window->setFirstButton(hideIt, "Ok");
        window->centerOnScreen();
    }
    ms_TextQueue.clear();

    bool restart = true;
    // Erasing an entry invalidates its iterator, and the window's destructor touches the map too,
    // so the scan starts again after each deletion; windows already set to SHOWN are passed over
    // the next time. The map is sorted by address, so new windows do not necessarily appear in the
    // order their texts were queued.
    while (restart)
    {
        restart = false;
        for (auto it = ms_PopUpList.begin(); it != ms_PopUpList.end(); ++it)
        {
            if (it->second == CREATED)
            {
                it->second = SHOWN;
                it->first->show();
            }
            else if (it->second == HIDDEN)
            {
                // Copied first, because the entry can no longer be read through the iterator once
                // it is erased.
                C_PopUpMessage* window = it->first;
                ms_PopUpList.erase(it);
                delete window;
                restart = true;
                break;
            }
        }
    }
}
