#pragma once
// A 50 x 25 validity light: green for go, red for no-go, with a short text
// inside it and a title to its left.

#include "screens/generic/ProgramWidgets.h"

#include <string>

class C_GoNoGoWidget : public Widget<Fl_Group>, public I_CallBackHandler<Fl_Widget*, void, void, false>
{
public:
    C_GoNoGoWidget(int x, int y);
    ~C_GoNoGoWidget() override;

    void draw() override;

    void setGo(bool go);
    void setText(const std::string& text);
    void setTitle(const std::string& title);

    const std::string& getText() const { return m_Text; }
    const std::string& getTitle() const { return m_Title; }
    const Widget<Fl_Box>& indicator() const { return *m_Indicator; }

private:
    Widget<Fl_Box>* m_Indicator;
    std::string m_Title;
    std::string m_Text;
};
