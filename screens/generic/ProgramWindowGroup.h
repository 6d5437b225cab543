#pragma once
// The program's windows as one group for the window manager, led by the main
// window: every window of the program joins the group as it is shown, and a
// window that must stand above all of them (a question, a message, a file
// chooser) is made transient for the whole group, which the window manager
// keeps above every window of the group, whichever one is clicked, activated
// or raised meanwhile. A modal window that FLTK ties to a single window (the
// one the program worked in last) sinks under a sibling of that window that
// the user brings forward (the data server's window beside the preferences).

class Fl_Window;

namespace ProgramWindowGroup
{
// Makes window the leader of the program's windows (null: none): the windows
// shown already, and every window shown from then on, join its group once
// it is shown.
void lead(Fl_Window* leader);

// Makes a window just shown transient for the whole group, so that the window
// manager keeps it above every window of the program. Without a leader shown,
// it stays transient for the window FLTK gave it.
void standAboveAll(Fl_Window& window);
} // namespace ProgramWindowGroup
