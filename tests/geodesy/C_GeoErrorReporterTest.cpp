/*
 * Checks how a geodesy error becomes a message and then ends the operation. A message joins the
 * object's dynamic type, the operation name, the English table text and a detail string with "::"
 * and spaces. The tests either capture that message through geoErrorOf or let the process exit in
 * a death test.
 */
#include "geodesy/C_GeoErrorReporter.h"

#include "GeoTestSupport.h"

#include <gtest/gtest.h>
#include <cstring>
#include <cstdio>

namespace
{
// The virtual destructor makes the type polymorphic, so typeid on a base pointer can yield the
// derived type.
struct ReportingObject
{
    virtual ~ReportingObject() = default;
    // Constructing the temporary is the whole report. Control must not come back from it, or the
    // noreturn promise is broken.
    [[noreturn]] void fail(int code) { C_GeoErrorReporter(this, "C_LambertMap", GeoErrorTable[code], ""); }
};
struct DerivedReportingObject : ReportingObject
{
};
} // namespace

TEST(C_GeoErrorReporter, TableTexts)
{
    EXPECT_STREQ(GeoErrorTable[9].second, "Use the specific constructor for NED mode");
    EXPECT_STREQ(GeoErrorTable[10].second, "Invalid mode");
    EXPECT_STREQ(GeoErrorTable[11].second, "MSL mode can be used only with WGS84 geodetic system");
    EXPECT_STREQ(GeoErrorTable[14].second, "This constructor can only be used for secant case");
    EXPECT_STREQ(GeoErrorTable[15].second, "This method must not be used for UTM projection");
    EXPECT_STREQ(GeoErrorTable[3].first, "Impossible de fermer le fichier ");
    EXPECT_STREQ(GeoErrorTable[3].second, "Impossible to close file ");
    // French texts are stored in Windows-1252.
    EXPECT_STREQ(GeoErrorTable[12].first, "Mode de calcul non impl\xE9ment\xE9");
    // The literal is split after \xE9 because a hex escape takes in every hex digit that follows,
    // and the next letter, e, is one.
    EXPECT_STREQ(GeoErrorTable[15].first, "Cette m\xE9thode ne doit pas \xEAtre utilis\xE9" "e pour la projection UTM");
}

TEST(C_GeoErrorReporter, MessageNamesTheDynamicTypeOperationAndEnglishText)
{
    DerivedReportingObject object;
    ReportingObject* base = &object;
    const std::string message = GeoTest::geoErrorOf([&] { base->fail(14); });
    EXPECT_NE(message.find("DerivedReportingObject::C_LambertMap::"), std::string::npos) << message;
    EXPECT_TRUE(GeoTest::endsWith(message, "::C_LambertMap::This constructor can only be used for secant case "));
}

TEST(C_GeoErrorReporter, PercentSignsAreShownVerbatim)
{
    const GeoErrorEntry entry = {"x", "100%s %d"};
    const std::string message = C_GeoErrorReporter::composeMessage(typeid(int), "op", entry, "%n");
    EXPECT_EQ(message, "int::op::100%s %d %n");
}

TEST(C_GeoErrorReporterDeathTest, EndsTheProcessWithStatusOneAfterTheHandler)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The handler is installed inside the statement, so only the child process has it. It writes
    // to stderr because that is where the pattern is searched.
    EXPECT_EXIT(
        {
            C_GeoErrorReporter::setHandler([](const std::string& message) { std::fputs(message.c_str(), stderr); });
            ReportingObject().fail(14);
        },
        ::testing::ExitedWithCode(1), "This constructor can only be used for secant case");
}
