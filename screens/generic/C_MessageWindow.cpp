#include "screens/generic/C_MessageWindow.h"

#include "catalogue/LabelTexts.h"
#include "foundation/C_CaracterSetConversions.h"
#include "screens/generic/ProgramWindowGroup.h"

#include <FL/Fl.H>
#include <FL/Fl_Box.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Return_Button.H>
#include <FL/Fl_Scroll.H>
#include <FL/Fl_Window.H>
#include <FL/fl_draw.H>
#include <FL/fl_utf8.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace
{
const int MARGIN = 10;
const int ICON_SIZE = 50;
const int MESSAGE_X = MARGIN + ICON_SIZE + MARGIN;
const int MESSAGE_WIDTH = 380;
// A label aligned left inside its box is drawn 3 pixels in from each side.
const int LABEL_INSET = 6;
const int BUTTON_HEIGHT = 25;
const int BUTTON_MIN_WIDTH = 90;
const int BUTTON_PADDING = 20;
const int BUTTON_GAP = 10;

// Every message is titled with the program's title, in the user's language;
// a message shown before the label files are read with the program's name.
std::string messageTitle()
{
    const char* const key = "LABEL_APPLI_TITLE";
    const std::string title = LabelTexts::of("MainOrventaIhm.xml", key);
    return title != key ? title : "Orventa";
}

// A key typed while a message is up, other than the keys that answer it.
struct C_TypedKey
{
    int m_Keysym;
    std::string m_Text;
    int m_State;
};

// The keys typed while the last message was up, handed on once it is closed.
std::vector<C_TypedKey>& keysToHandOn()
{
    static std::vector<C_TypedKey> keys;
    return keys;
}

// The Tabs and Shift-Tabs that took a button since the last key kept: a key
// typed after them shows the designer typing on, whose Tab was meant for the
// next field, and they are handed on before it.
std::vector<C_TypedKey>& tabsTakingButtons()
{
    static std::vector<C_TypedKey> tabs;
    return tabs;
}

// Gives the keys typed while a message was up to the widget that has the
// keyboard once the message is closed, in order, as X would have.
void handOnTypedKeys(void*)
{
    std::vector<C_TypedKey> keys;
    keys.swap(keysToHandOn());
    for (const C_TypedKey& key : keys)
    {
        Fl_Widget* focus = Fl::focus();
        Fl_Window* window = focus != nullptr ? focus->top_window() : nullptr;
        if (window == nullptr)
            return;
        static std::string text;
        text = key.m_Text;
        Fl::e_keysym = key.m_Keysym;
        Fl::e_text = const_cast<char*>(text.c_str());
        Fl::e_length = static_cast<int>(text.size());
        Fl::e_state = key.m_State;
        Fl::handle(FL_KEYBOARD, window);
    }
}

// The width of piece on one line, in the current font.
int widthOf(const std::string& piece)
{
    return static_cast<int>(fl_width(piece.c_str(), static_cast<int>(piece.size())));
}

// A word too wide for a line of width pixels (a path) broken over lines: after
// a '/', where the next part would no longer fit; a part wider than the line
// on its own at its last character that fits.
std::string brokenWord(const std::string& word, int width)
{
    std::string broken;
    std::string line;
    const auto add = [&](const std::string& part) {
        if (!line.empty() && widthOf(line + part) > width)
        {
            broken += line + "\n";
            line.clear();
        }
        line += part;
    };
    std::size_t start = 0;
    while (start < word.size())
    {
        const std::size_t slash = word.find('/', start);
        const std::size_t end = slash == std::string::npos ? word.size() : slash + 1;
        const std::string part = word.substr(start, end - start);
        start = end;
        if (widthOf(part) <= width)
        {
            add(part);
            continue;
        }
        // Character by character, each a whole UTF-8 sequence.
        for (std::size_t at = 0; at < part.size();)
        {
            const int length = std::max(fl_utf8len1(part[at]), 1);
            add(part.substr(at, static_cast<std::size_t>(length)));
            at += static_cast<std::size_t>(length);
        }
    }
    return broken + line;
}
} // namespace

const C_MessageWindow* C_MessageWindow::of(const Fl_Window& window)
{
    return window.callback() == &C_MessageWindow::onClose ? static_cast<const C_MessageWindow*>(window.user_data())
                                                           : nullptr;
}

std::string C_MessageWindow::wrappedText(const std::string& text, int width)
{
    std::string wrapped;
    std::size_t start = 0;
    while (start <= text.size())
    {
        const std::size_t space = text.find_first_of(" \n", start);
        const std::size_t end = space == std::string::npos ? text.size() : space;
        const std::string word = text.substr(start, end - start);
        wrapped += widthOf(word) > width ? brokenWord(word, width) : word;
        if (space == std::string::npos)
            break;
        wrapped += text[space];
        start = space + 1;
    }
    return wrapped;
}

namespace
{
// The message's window. Shown, it holds the keyboard itself, none of its
// buttons, so that a space typed for a field presses none of them. The
// message's own keys come first (C_MessageWindow::messageKey): Tab and
// Shift-Tab take the buttons, Return and Space press the button taken,
// the arrows, Page Up, Page Down, Home and End scroll the message. A key
// that does not answer the message (a digit, a letter, a space while no
// button is taken, an editing key) is kept for the field the designer was
// typing in, never lost, and gives the keyboard back to the window: the
// designer is typing on, not choosing, and the Tabs that took buttons just
// before it were meant for the fields too: they are kept before it. Escape
// answers button 0 and Return, while no button is taken, the Enter button;
// but once a question has kept a key (a designer typing on, unaware of it),
// the Return that follows ends that typing too: it is kept, and only a click
// or a button taken answers.
class C_KeyKeepingWindow : public Fl_Window
{
public:
    C_KeyKeepingWindow(int w, int h, bool question, std::function<bool()> messageKey)
        : Fl_Window(w, h), m_Question(question), m_MessageKey(std::move(messageKey))
    {
    }

    int handle(int event) override
    {
        // Given the keyboard (shown, or its screen given the focus), the
        // window keeps it rather than hand it to a button.
        if (event == FL_FOCUS)
            return 1;
        if (event == FL_KEYBOARD && (m_MessageKey() || keep()))
            return 1;
        return Fl_Window::handle(event);
    }

private:
    // Keeps the key pressed for the field when it does not answer.
    bool keep()
    {
        const int key = Fl::event_key();
        const bool enter = key == FL_Enter || key == FL_KP_Enter;
        if (key == FL_Escape || (enter && !(m_Question && m_TypedOn)))
            return false;
        const bool editing = enter || key == FL_BackSpace || key == FL_Delete;
        const bool typed = Fl::event_length() > 0 && static_cast<unsigned char>(Fl::event_text()[0]) >= ' ';
        if (!editing && !typed)
            return false;
        std::vector<C_TypedKey>& tabs = tabsTakingButtons();
        keysToHandOn().insert(keysToHandOn().end(), tabs.begin(), tabs.end());
        tabs.clear();
        keysToHandOn().push_back({key, std::string(Fl::event_text(), Fl::event_length()), Fl::event_state()});
        m_TypedOn = true;
        if (Fl::focus() != this)
            Fl::focus(this);
        return true;
    }

    const bool m_Question;
    const std::function<bool()> m_MessageKey;
    bool m_TypedOn = false;
};

// The area the message scrolls in, which tells the part of it that shows.
class C_MessageArea : public Fl_Scroll
{
public:
    using Fl_Scroll::Fl_Scroll;
    // The area within its scroll bars.
    void inside(int& x, int& y, int& w, int& h) { bbox(x, y, w, h); }
};
} // namespace

C_MessageWindow::C_MessageWindow(const std::string& message, const std::string& button0,
                                 const std::string& button1, const std::string& button2)
    : m_Icon(nullptr), m_MessageArea(nullptr), m_Message(nullptr), m_Buttons{nullptr, nullptr, nullptr},
      m_MessageWidth(0), m_ButtonsWidth(0), m_Answer(0)
{
    fl_open_display();
    const std::string texts[3] = {C_CaracterSetConversions::Latin1ToLocal(button0),
                                  C_CaracterSetConversions::Latin1ToLocal(button1),
                                  C_CaracterSetConversions::Latin1ToLocal(button2)};
    const std::string text = C_CaracterSetConversions::Latin1ToLocal(message);

    // The message wraps at a fixed width, a path at its '/'; the window
    // grows with the buttons.
    m_Text = text;
    fl_font(FL_HELVETICA, FL_NORMAL_SIZE);
    int messageH = 0;
    m_MessageWidth = MESSAGE_WIDTH;
    fl_measure(wrappedText(text, MESSAGE_WIDTH).c_str(), m_MessageWidth, messageH, 0);
    m_MessageWidth = std::max(m_MessageWidth, 1);
    int buttonWidths[3] = {0, 0, 0};
    // Return answers button 1, or the only button of an alert.
    const int enterButton = texts[1].empty() ? 0 : 1;
    for (int i = 0; i < 3; ++i)
    {
        if (texts[i].empty())
            continue;
        int w = 0, h = 0;
        fl_measure(texts[i].c_str(), w, h, 0);
        // The Enter button also draws the Enter key's symbol, a square of its height.
        const int symbol = i == enterButton ? BUTTON_HEIGHT : 0;
        buttonWidths[i] = std::max(BUTTON_MIN_WIDTH, w + BUTTON_PADDING + symbol);
        m_ButtonsWidth += buttonWidths[i] + (m_ButtonsWidth > 0 ? BUTTON_GAP : 0);
    }

    // Built at the place of a short message, then laid out by fitTo.
    Fl_Group* const current = Fl_Group::current();
    Fl_Group::current(nullptr);
    const bool question = !texts[1].empty() || !texts[2].empty();
    m_Window.reset(new C_KeyKeepingWindow(MESSAGE_X + m_MessageWidth + MARGIN, ICON_SIZE + BUTTON_HEIGHT + 3 * MARGIN,
                                          question, [this] { return messageKey(); }));
    m_Window->copy_label(C_CaracterSetConversions::Latin1ToLocal(messageTitle()).c_str());
    m_Icon = new Fl_Box(MARGIN, MARGIN, ICON_SIZE, ICON_SIZE, question ? "?" : "!");
    m_Icon->box(FL_THIN_UP_BOX);
    m_Icon->labelfont(FL_TIMES_BOLD);
    m_Icon->labelsize(34);
    m_Icon->color(FL_WHITE);
    m_Icon->labelcolor(FL_BLUE);
    m_MessageArea = new C_MessageArea(MESSAGE_X, MARGIN, m_MessageWidth, ICON_SIZE);
    m_Message = new Fl_Box(MESSAGE_X, MARGIN, m_MessageWidth, ICON_SIZE);
    m_Message->copy_label(text.c_str());
    m_Message->align(FL_ALIGN_LEFT | FL_ALIGN_INSIDE | FL_ALIGN_WRAP);
    m_Message->labelfont(FL_HELVETICA);
    m_Message->labelsize(FL_NORMAL_SIZE);
    m_MessageArea->end();
    // The keyboard stays with the window, which scrolls the message (see
    // C_KeyKeepingWindow).
    m_MessageArea->scrollbar.clear_visible_focus();
    m_MessageArea->hscrollbar.clear_visible_focus();
    // Button 0 on the right, the others to its left; fitTo places the row.
    for (int i = 0; i < 3; ++i)
    {
        if (texts[i].empty())
            continue;
        m_Buttons[i] = i == enterButton ? new Fl_Return_Button(0, 0, buttonWidths[i], BUTTON_HEIGHT)
                                        : new Fl_Button(0, 0, buttonWidths[i], BUTTON_HEIGHT);
        m_Buttons[i]->copy_label(texts[i].c_str());
        m_Buttons[i]->callback(&C_MessageWindow::onButton, this);
    }
    m_Window->end();
    // The window keeps the size fitTo gives it, its widgets their places.
    m_Window->resizable(nullptr);
    m_Window->callback(&C_MessageWindow::onClose, this);
    m_Window->set_modal();
    Fl_Group::current(current);

    C_Area workArea{0, 0, 0, 0};
    Fl::screen_work_area(workArea.m_X, workArea.m_Y, workArea.m_W, workArea.m_H);
    fitTo(workArea);
}

C_MessageWindow::~C_MessageWindow() = default;

void C_MessageWindow::fitTo(const C_Area& workArea)
{
    const int roomW = workArea.m_W - FRAME_ROOM;
    const int roomH = workArea.m_H - FRAME_ROOM;
    const int buttonsRowW = MARGIN + m_ButtonsWidth + MARGIN;
    const int width = std::max(std::min(MESSAGE_X + m_MessageWidth + LABEL_INSET + MARGIN, roomW), buttonsRowW);
    // Above the message, between it and the buttons, the buttons, below them.
    const int aroundH = MARGIN + MARGIN + BUTTON_HEIGHT + MARGIN;
    const int areaW = width - MESSAGE_X - MARGIN;

    // The message's lines as its box draws them, wrapped within its inset.
    fl_font(m_Message->labelfont(), m_Message->labelsize());
    const auto measure = [this](int boxW, int& textW, int& textH) {
        textW = std::max(boxW - LABEL_INSET, 1);
        textH = 0;
        m_Message->copy_label(wrappedText(m_Text, textW).c_str());
        fl_measure(m_Message->label(), textW, textH, 0);
    };
    int boxW = areaW, textW = 0, textH = 0;
    measure(boxW, textW, textH);
    int areaH = std::max(textH, ICON_SIZE);
    if (aroundH + areaH > roomH)
    {
        // Scrolled: the message wraps beside its scroll bar, and the area
        // takes the room the buttons leave, at least the icon's height.
        areaH = std::max(roomH - aroundH, ICON_SIZE);
        boxW = areaW - Fl::scrollbar_size();
        measure(boxW, textW, textH);
    }
    const int buttonsY = MARGIN + areaH + MARGIN;

    m_Window->size(width, buttonsY + BUTTON_HEIGHT + MARGIN);
    m_MessageArea->scroll_to(0, 0);
    m_MessageArea->resize(MESSAGE_X, MARGIN, areaW, areaH);
    // A word longer than the line (a character wider than the line) widens
    // the message: the area scrolls across.
    m_Message->resize(MESSAGE_X, MARGIN, std::max(boxW, textW + LABEL_INSET), std::max(textH, areaH));
    int right = width - MARGIN;
    for (Fl_Button* button : m_Buttons)
    {
        if (button == nullptr)
            continue;
        button->position(right - button->w(), buttonsY);
        right = button->x() - BUTTON_GAP;
    }
}

void C_MessageWindow::centredOrigin(const C_Area& owner, int width, int height, const C_Area& screen, int& x, int& y)
{
    x = owner.m_X + (owner.m_W - width) / 2;
    y = owner.m_Y + (owner.m_H - height) / 2;
    x = std::max(screen.m_X, std::min(x, screen.m_X + screen.m_W - width));
    y = std::max(screen.m_Y, std::min(y, screen.m_Y + screen.m_H - height));
}

void C_MessageWindow::placeOver(Fl_Window* owner)
{
    C_Area workArea{0, 0, 0, 0};
    C_Area area{0, 0, 0, 0};
    if (owner != nullptr && owner->shown())
    {
        area = C_Area{owner->x(), owner->y(), owner->w(), owner->h()};
        Fl::screen_work_area(workArea.m_X, workArea.m_Y, workArea.m_W, workArea.m_H, area.m_X + area.m_W / 2,
                             area.m_Y + area.m_H / 2);
    }
    else
    {
        Fl::screen_work_area(workArea.m_X, workArea.m_Y, workArea.m_W, workArea.m_H);
        area = workArea;
    }
    fitTo(workArea);
    int x = 0, y = 0;
    centredOrigin(area, m_Window->w(), m_Window->h(), workArea, x, y);
    m_Window->position(x, y);
}

int C_MessageWindow::run()
{
    m_Answer = 0;
    // The keyboard focus goes back where it was once the message is closed
    // (FLTK would leave it nowhere, or on a tab set): a field whose value was
    // refused is typed in again at once. A message asked as a menu closes
    // (a choice picked) finds the keyboard nowhere: it goes back to the
    // window the designer was working in, which gives it to its widget that
    // had it.
    Fl_Widget_Tracker focused(Fl::focus() != nullptr ? Fl::focus() : Fl::first_window());
    keysToHandOn().clear();
    tabsTakingButtons().clear();
    m_Window->show();
    ProgramWindowGroup::standAboveAll(*m_Window);
    Fl::focus(m_Window.get());
    while (m_Window->shown())
        Fl::wait();
    Fl_Widget* const back = focused.widget();
    if (back != nullptr && back->top_window() != nullptr && back->top_window()->shown())
        back->take_focus();
    // Giving the focus back to another window asks the window manager to
    // activate it. The request leaves now, so that a window the caller opens
    // next (a file chooser after "Don't save") is mapped after it and stays
    // above, not raised over by a late activation.
    Fl::flush();
    // The keys typed meanwhile go on once the caller is done with the answer
    // (a field whose value was refused takes the keyboard back first).
    if (!keysToHandOn().empty())
        Fl::add_timeout(0.0, &handOnTypedKeys);
    return m_Answer;
}

int C_MessageWindow::takenButton() const
{
    for (int i = 0; i < 3; ++i)
        if (m_Buttons[i] != nullptr && Fl::focus() == m_Buttons[i])
            return i;
    return -1;
}

void C_MessageWindow::takeNextButton(bool backwards)
{
    // The buttons as they show, from the left: 2, 1, 0.
    std::vector<int> shown;
    for (int i = 2; i >= 0; --i)
        if (m_Buttons[i] != nullptr)
            shown.push_back(i);
    const int count = static_cast<int>(shown.size());
    const auto at = std::find(shown.begin(), shown.end(), takenButton());
    // None taken yet: button 0, the answer of Escape, whichever way.
    int next = static_cast<int>(std::find(shown.begin(), shown.end(), 0) - shown.begin());
    if (at != shown.end())
        next = (static_cast<int>(at - shown.begin()) + (backwards ? count - 1 : 1)) % count;
    m_Buttons[shown[next]]->take_focus();
}

void C_MessageWindow::scrollMessage(int key)
{
    C_MessageArea& area = static_cast<C_MessageArea&>(*m_MessageArea);
    int insideX = 0, insideY = 0, insideW = 0, insideH = 0;
    area.inside(insideX, insideY, insideW, insideH);
    fl_font(m_Message->labelfont(), m_Message->labelsize());
    const int line = fl_height();
    // A page keeps its last line in sight.
    const int page = std::max(insideH - line, line);
    int x = area.xposition();
    int y = area.yposition();
    switch (key)
    {
    case FL_Up: y -= line; break;
    case FL_Down: y += line; break;
    case FL_Page_Up: y -= page; break;
    case FL_Page_Down: y += page; break;
    case FL_Left: x -= line; break;
    case FL_Right: x += line; break;
    case FL_Home: x = 0; y = 0; break;
    case FL_End: x = 0; y = m_Message->h(); break;
    default: break;
    }
    x = std::max(0, std::min(x, m_Message->w() - insideW));
    y = std::max(0, std::min(y, m_Message->h() - insideH));
    area.scroll_to(x, y);
}

bool C_MessageWindow::messageKey()
{
    const int key = Fl::event_key();
    const bool plain = (Fl::event_state() & (FL_CTRL | FL_ALT | FL_META)) == 0;
    if (!plain)
        return false;
    switch (key)
    {
    case FL_Tab:
        tabsTakingButtons().push_back({key, std::string(Fl::event_text(), Fl::event_length()), Fl::event_state()});
        takeNextButton((Fl::event_state() & FL_SHIFT) != 0);
        return true;
    case FL_Enter:
    case FL_KP_Enter:
    case ' ':
        // A button taken answers; without one, Return is the Enter button's
        // (or kept) and a space is typing.
        if (takenButton() < 0)
            return false;
        m_Buttons[takenButton()]->do_callback();
        return true;
    case FL_Up:
    case FL_Down:
    case FL_Page_Up:
    case FL_Page_Down:
    case FL_Left:
    case FL_Right:
    case FL_Home:
    case FL_End:
        scrollMessage(key);
        return true;
    default:
        return false;
    }
}

void C_MessageWindow::onButton(Fl_Widget* button, void* self)
{
    C_MessageWindow& window = *static_cast<C_MessageWindow*>(self);
    for (int i = 0; i < 3; ++i)
        if (window.m_Buttons[i] == button)
            window.m_Answer = i;
    window.m_Window->hide();
}

void C_MessageWindow::onClose(Fl_Widget*, void* self)
{
    C_MessageWindow& window = *static_cast<C_MessageWindow*>(self);
    window.m_Answer = 0;
    window.m_Window->hide();
}
