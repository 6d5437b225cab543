#pragma once
// The program's two stand-alone utilities, each run from the command line in
// place of the main window: the window is built, FLTK's loop runs until it is
// closed, then the window is destroyed.

// The database converter (C_DataBaseConverterUtilityIhm).
void runDataBaseConverterUtility();

// The bundle generator (C_CommercialBundleGeneratorUtilityIhm).
void runCommercialBundleGeneratorUtility();
