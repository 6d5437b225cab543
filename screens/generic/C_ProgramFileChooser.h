#pragma once
// The program's own file chooser: FLTK's file chooser window, modal and kept
// by the window manager above the window it opens over, whichever window of
// the program is clicked, activated or raised meanwhile; its words (its
// buttons, its labels, its menus and its own questions) in the program's
// language, from the label file FileChooser.xml.
//
// What it is given and what it answers are the file system's texts (UTF-8),
// as FLTK takes them: C_FltkUserDialogs converts the program's texts.

#include "screens/generic/C_UserDialogs.h"

#include <string>
#include <vector>

class C_ProgramFileChooser
{
public:
    // The label file of the chooser's words.
    static const char* const LABEL_FILE;

    // Shows the chooser of a call, modal, and waits for the answer: the paths
    // chosen (empty: cancelled).
    static std::vector<std::string> show(const C_ChooserCall& call);

    // The chooser's filter for the program's: each "<description>\t<pattern>"
    // line becomes "<description> (<pattern>)", the lines joined by tabs;
    // a line without a description keeps its pattern alone.
    static std::string chooserFilter(const std::string& filter);

    // The file the chooser starts on: the proposed name in the start folder,
    // the folder alone without a name, the name alone without a folder.
    static std::string startValue(const std::string& directory, const std::string& presetFile);
};
