#pragma once
// A small non-modal message window: a wrapped, read-only text and up to three
// buttons, each bound to a caller's function. Texts can also be queued from
// anywhere in the GUI code; updatePopUpList, called regularly from the GUI
// thread, turns them into windows with an "Ok" button, shows new windows and
// destroys the ones that were closed.

#include "foundation/I_StringsLocalizer.h"
#include "foundation/widgets/I_CallBackHandler.h"
#include "foundation/widgets/Widget.h"

#include <boost/function.hpp>

#include <map>
#include <string>
#include <vector>

class C_PopUpMessage : public I_StringsLocalizer,
                       public Widget<Fl_Double_Window>,
                       public I_CallBackHandler<Fl_Widget*, void, void, false>
{
public:
    // States of a window in ms_PopUpList.
    enum
    {
        CREATED = 0, // not yet shown
        SHOWN = 1,
        HIDDEN = 2 // waiting to be destroyed
    };

    // The text is in the stored form (Windows-1252, "\r\n").
    explicit C_PopUpMessage(const std::string& text);
    ~C_PopUpMessage() override;

    void setLabels() override;
    void show() override;
    void hide() override;

    // Each call creates a new button at the slot's place, labelled text, whose
    // press calls a copy of callback.
    void setFirstButton(boost::function0<void>& callback, const std::string& text);
    void setSecondButton(boost::function0<void>& callback, const std::string& text);
    void setThirdButton(boost::function0<void>& callback, const std::string& text);

    void onFirstButton();
    void onSecondButton();
    void onThirdButton();

    void centerOnScreen();

    static void queue(const std::string& text);
    static void updatePopUpList();

    static std::vector<std::string> ms_TextQueue;
    static std::map<C_PopUpMessage*, int> ms_PopUpList;

private:
    Widget<Fl_Button>* addButton(int x, void (C_PopUpMessage::*onPress)(), const std::string& text);

    Widget<Fl_Multiline_Output>* m_pMessageOutput;
    Widget<Fl_Button>* m_pFirstButton;
    Widget<Fl_Button>* m_pSecondButton;
    Widget<Fl_Button>* m_pThirdButton;
    boost::function0<void> m_FirstCallback;
    boost::function0<void> m_SecondCallback;
    boost::function0<void> m_ThirdCallback;
};
