// Every selector of the program finds its pictures: the new-object picture
// named after its kind's collection, and the two lock pictures.
#include "catalogue/C_GenericDatabaseObject.h"
#include "model/pv/C_Battery.h"
#include "model/pv/C_EconomicParameters.h"
#include "model/pv/C_HVConverter.h"
#include "model/pv/C_Inverter.h"
#include "model/pv/C_PVModule.h"
#include "model/pv/C_Regulator.h"
#include "model/solar/C_MeteoStation.h"
#include "model/solar/C_PVSite.h"

#include <FL/Fl_PNG_Image.H>

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Loads each expected picture through FLTK's PNG reader and requires a successful read and a size
// of 16 by 16 pixels. The names start from the collection names themselves, so renaming a
// collection without its picture fails here.
TEST(SelectorImages, EverySelectorsPicturesAreShipped)
{
    // Built inside the test, when the static collection names of the other source files are
    // already initialised; a list at namespace level would have no such guarantee.
    const std::vector<std::string> files = {
        C_GenericDatabaseObject<C_PVSite>::ms_CollectionName + "_new.png",
        C_GenericDatabaseObject<C_Battery>::ms_CollectionName + "_new.png",
        C_GenericDatabaseObject<C_Inverter>::ms_CollectionName + "_new.png",
        C_GenericDatabaseObject<C_PVModule>::ms_CollectionName + "_new.png",
        C_GenericDatabaseObject<C_Regulator>::ms_CollectionName + "_new.png",
        C_GenericDatabaseObject<C_HVConverter>::ms_CollectionName + "_new.png",
        C_GenericDatabaseObject<C_MeteoStation>::ms_CollectionName + "_new.png",
        C_GenericDatabaseObject<C_EconomicParameters>::ms_CollectionName + "_new.png",
        "lock.png",
        "lock_open.png"};
    for (const std::string& file : files)
    {
        SCOPED_TRACE(file);
        Fl_PNG_Image image(("../Data/Images/" + file).c_str()); // tests run from build/bin, as the program
        // A missing or unreadable file gives a nonzero code here, and the loop still goes on to
        // the next picture.
        EXPECT_EQ(image.fail(), 0);
        EXPECT_EQ(image.w(), 16);
        EXPECT_EQ(image.h(), 16);
    }
}
