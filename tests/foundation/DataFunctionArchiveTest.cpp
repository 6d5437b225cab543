/*
 * Checks how data functions are saved to and loaded from XML archives, against texts written out
 * in full above the tests. Saving is compared byte for byte, so a change of layout or number
 * format fails even if the program can still read its own files. Loading replaces the points but
 * leaves the stored mean until computeMean is called. A load that fails must leave the points as
 * they were, and a save that fails must leave what was at the target.
 */
#include "foundation/C_BasicDataFunction.h"
#include "foundation/C_BasicPeriodicDataFunction.h"

#include "support/TestSupport.h"

#include <boost/archive/archive_exception.hpp>
#include <boost/filesystem.hpp>
#include <gtest/gtest.h>

#include <map>
#include <string>

using Points = std::map<double, double>;

namespace
{
// The XML archive of a data function as Boost 1.74's xml_oarchive lays it out (library
// version 18, tab indentation): root "Function_Object" with its class attributes, the
// map "m_Data" with "count", "item_version" and one "item" ("first", "second") per point,
// class attributes on the first item only. Doubles are the archive's own form:
// max_digits10 (17) digits after the point in scientific notation. The archive's text
// primitive ends the file with one more line end when it is destroyed.
const std::string kHeader = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\" ?>\n"
                            "<!DOCTYPE boost_serialization>\n"
                            "<boost_serialization signature=\"serialization::archive\" version=\"18\">\n";

// Items follow the map's ascending order of abscissas. The value 0.1 appears as
// 1.00000000000000006e-01 because 17 digits after the point show the nearest double, not the
// decimal that was typed. Class attributes are numbered as classes first appear: the function is
// 0, the map 1, the item 2.
const std::string kThreePoints = kHeader + "<Function_Object class_id=\"0\" tracking_level=\"0\" version=\"0\">\n"
                                           "\t<m_Data class_id=\"1\" tracking_level=\"0\" version=\"0\">\n"
                                           "\t\t<count>3</count>\n"
                                           "\t\t<item_version>0</item_version>\n"
                                           "\t\t<item class_id=\"2\" tracking_level=\"0\" version=\"0\">\n"
                                           "\t\t\t<first>0.00000000000000000e+00</first>\n"
                                           "\t\t\t<second>5.00000000000000000e-01</second>\n"
                                           "\t\t</item>\n"
                                           "\t\t<item>\n"
                                           "\t\t\t<first>9.00000000000000000e+01</first>\n"
                                           "\t\t\t<second>1.00000000000000006e-01</second>\n"
                                           "\t\t</item>\n"
                                           "\t\t<item>\n"
                                           "\t\t\t<first>3.60000000000000000e+02</first>\n"
                                           "\t\t\t<second>-3.00000000000000000e+00</second>\n"
                                           "\t\t</item>\n"
                                           "\t</m_Data>\n"
                                           "</Function_Object>\n"
                                           "</boost_serialization>\n"
                                           "\n";
// The points that kThreePoints stands for. Saving them must give that text and loading that text
// must give them back exactly, so the two constants have to be changed together.
const Points kThreePointsData = {{0.0, 0.5}, {90.0, 0.1}, {360.0, -3.0}};

// With no points there is no item element, so class_id 2 never appears, but the count and
// item_version are still written.
const std::string kEmpty = kHeader + "<Function_Object class_id=\"0\" tracking_level=\"0\" version=\"0\">\n"
                                     "\t<m_Data class_id=\"1\" tracking_level=\"0\" version=\"0\">\n"
                                     "\t\t<count>0</count>\n"
                                     "\t\t<item_version>0</item_version>\n"
                                     "\t</m_Data>\n"
                                     "</Function_Object>\n"
                                     "</boost_serialization>\n"
                                     "\n";

// The same archive as earlier writers laid it out: doubles in default notation with 17
// significant digits, and a repeated abscissa (the first value read is kept).
const std::string kDefaultNotation = kHeader + "<Function_Object class_id=\"0\" tracking_level=\"0\" version=\"0\">\n"
                                               "\t<m_Data class_id=\"1\" tracking_level=\"0\" version=\"0\">\n"
                                               "\t\t<count>3</count>\n"
                                               "\t\t<item_version>0</item_version>\n"
                                               "\t\t<item class_id=\"2\" tracking_level=\"0\" version=\"0\">\n"
                                               "\t\t\t<first>100</first>\n"
                                               "\t\t\t<second>0.10000000000000001</second>\n"
                                               "\t\t</item>\n"
                                               "\t\t<item>\n"
                                               "\t\t\t<first>-12.25</first>\n"
                                               "\t\t\t<second>7</second>\n"
                                               "\t\t</item>\n"
                                               "\t\t<item>\n"
                                               "\t\t\t<first>100</first>\n"
                                               "\t\t\t<second>9</second>\n"
                                               "\t\t</item>\n"
                                               "\t</m_Data>\n"
                                               "</Function_Object>\n"
                                               "</boost_serialization>\n";
} // namespace

TEST(DataFunctionArchive, WritesTheArchiveByteForByte)
{
    TestSupport::TemporaryDirectory folder;
    Maths::C_BasicDataFunction f;
    f.setData(kThreePointsData);
    f.save(folder.file("three.xml"));
    // The whole file is compared, including the blank line at its end.
    EXPECT_EQ(TestSupport::readFile(folder.file("three.xml")), kThreePoints);

    // The periodic function stores the same thing: points only.
    Maths::C_BasicPeriodicDataFunction periodic;
    periodic.setData(kThreePointsData);
    periodic.save(folder.file("periodic.xml"));
    EXPECT_EQ(TestSupport::readFile(folder.file("periodic.xml")), kThreePoints);

    Maths::C_BasicDataFunction empty;
    empty.save(folder.file("empty.xml"));
    EXPECT_EQ(TestSupport::readFile(folder.file("empty.xml")), kEmpty);
}

TEST(DataFunctionArchive, ReadsTheArchiveBack)
{
    TestSupport::TemporaryDirectory folder;
    TestSupport::writeFile(folder.file("three.xml"), kThreePoints);
    Maths::C_BasicDataFunction f;
    // One point that is not in the file, so a load that merged instead of replacing would show. It
    // also sets the mean to 5.
    f.setData({{5.0, 5.0}});
    f.load(folder.file("three.xml"));
    EXPECT_EQ(f.getData(), kThreePointsData);
    EXPECT_EQ(f.getMean(), 5.0); // not recomputed by the load
    f.computeMean();
    // The mean is the area under the straight segments divided by the span. Each segment adds the
    // sum of its end values times half its width: 0.6 * 45 = 27 and -2.9 * 135 = -391.5, together
    // -364.5, and over 360 that is -1.0125.
    EXPECT_DOUBLE_EQ(f.getMean(), ((0.5 + 0.1) * 45.0 + (0.1 - 3.0) * 135.0) / 360.0);

    TestSupport::writeFile(folder.file("old.xml"), kDefaultNotation);
    f.load(folder.file("old.xml"));
    // Three items give two points: the second value for 100, which is 9, is dropped. The file
    // lists 100 before -12.25, and the map puts them in order.
    EXPECT_EQ(f.getData(), (Points{{-12.25, 7.0}, {100.0, 0.1}}));

    TestSupport::writeFile(folder.file("empty.xml"), kEmpty);
    // The function still holds two points here, so this also shows that loading an empty archive
    // clears them.
    f.load(folder.file("empty.xml"));
    EXPECT_TRUE(f.getData().empty());
}

TEST(DataFunctionArchive, AFailedLoadLeavesThePoints)
{
    TestSupport::TemporaryDirectory folder;
    // Cut just before the third item while the count still says 3, so the reader runs out of input
    // with two points already read.
    const std::string truncated = kThreePoints.substr(0, kThreePoints.find("\t\t<item>\n\t\t\t<first>3.6"));
    // Element names are checked below the root element.
    std::string renamed = kThreePoints;
    // Opening and closing tags are both renamed, so they still match each other and only the name
    // is unexpected.
    renamed.replace(renamed.find("<m_Data"), 7, "<m_Dat2");
    renamed.replace(renamed.find("</m_Data"), 8, "</m_Dat2");
    std::string hugeCount = kThreePoints;
    // 4000000000 still fits an unsigned 32-bit number, so the count itself can be read, but only
    // three items follow. The load must end in an archive error, not in an attempt to hold that
    // many points.
    hugeCount.replace(hugeCount.find("<count>3"), 8, "<count>4000000000");
    const std::string notAnArchive = "m_Data;1;2\r\n";

    for (const std::string& content : {truncated, renamed, hugeCount, notAnArchive})
    {
        TestSupport::writeFile(folder.file("bad.xml"), content);
        // A new function for each text, so points changed by one failed load cannot hide or cause
        // a failure in the next.
        Maths::C_BasicDataFunction f;
        f.setData({{1.0, 2.0}});
        // The XML archive's own exception type derives from archive_exception, so tag errors and
        // stream errors are both accepted here.
        EXPECT_THROW(f.load(folder.file("bad.xml")), boost::archive::archive_exception) << content;
        EXPECT_EQ(f.getData(), (Points{{1.0, 2.0}})) << content;
    }

    Maths::C_BasicDataFunction f;
    f.setData({{1.0, 2.0}});
    // A file that cannot be opened is reported with the same exception type as a damaged one, so
    // callers need a single handler.
    EXPECT_THROW(f.load(folder.file("missing.xml")), boost::archive::archive_exception);
    EXPECT_EQ(f.getData(), (Points{{1.0, 2.0}}));
}

TEST(DataFunctionArchive, AFailedSaveLeavesThePreviousFile)
{
    TestSupport::TemporaryDirectory folder;
    Maths::C_BasicDataFunction f;
    f.setData(kThreePointsData);
    // Saving does not create missing parent folders.
    EXPECT_THROW(f.save(folder.file("no/such/folder/f.xml")), boost::archive::archive_exception);

    // The target cannot be replaced (it is a folder holding a file): it stays as it was and
    // no temporary file is left beside it.
    const std::string occupied = folder.file("occupied.xml");
    boost::filesystem::create_directory(occupied);
    TestSupport::writeFile(occupied + "/keep", "kept");
    EXPECT_THROW(f.save(occupied), boost::archive::archive_exception);
    EXPECT_EQ(TestSupport::readFile(occupied + "/keep"), "kept");
    int entries = 0;
    for (boost::filesystem::directory_iterator it(folder.path()), end; it != end; ++it)
        ++entries;
    // The one entry is occupied.xml itself. The count covers the whole folder, so a temporary file
    // left there under another name would be noticed.
    EXPECT_EQ(entries, 1);

    const std::string target = folder.file("f.xml");
    // The target starts as a valid archive with other content, so the comparison below shows it
    // was replaced as a whole, neither kept nor appended to.
    TestSupport::writeFile(target, kEmpty);
    f.save(target);
    EXPECT_EQ(TestSupport::readFile(target), kThreePoints);
}
