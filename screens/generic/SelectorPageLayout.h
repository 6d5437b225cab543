#pragma once
// The layout of a catalogue selector used as a page of the project screen: a
// 1000 x 650 page with the short list at the top left, the new-object and
// edit-lock buttons beside it, and the kind's editor below them.

class Fl_Group;
class Fl_Widget;

namespace SelectorPageLayout
{
void arrange(Fl_Group& page, Fl_Widget& list, Fl_Widget& newButton, Fl_Widget& lockButton, Fl_Widget& editor);
} // namespace SelectorPageLayout
