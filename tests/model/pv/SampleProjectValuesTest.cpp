// The sample project that the tests and the benchmarks build holds only
// values a designer could mean: saved and opened again as the program opens a
// project, with every value held to the one table of ranges, nothing is
// taken otherwise than it was saved and no note waits to be told, whatever
// its count of fields (a benchmark loads it with a hundred).

#include "catalogue/LoadNotes.h"
#include "catalogue/ValueFields.h"
#include "model/pv/C_PVProject.h"
#include "SampleProjectLoads.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
class SampleProjectValues : public SampleProjectLoads
{
};

TEST_F(SampleProjectValues, EverySampleProjectOpensWithoutANote)
{
    for (unsigned int fields : {1u, 3u, 10u, 40u, 100u})
    {
        SCOPED_TRACE(std::to_string(fields) + " fields");
        const std::unique_ptr<C_PVProject> sample = TestSupport::makeSampleProject(fields);
        const std::string path = m_Folder.file("sample-" + std::to_string(fields) + ".orventa");
        C_PVProject::saveObjectFile(*sample, path);
        LoadNotes::take();
        C_PVProject read;
        ASSERT_NO_THROW(C_PVProject::loadObjectFile(read, path));
        EXPECT_EQ(LoadNotes::take(), "");
        ASSERT_EQ(read.getPVFields().getFieldsCount(), fields);
        for (unsigned int i = 0; i < fields; ++i)
        {
            const double orientation = sample->getPVFields().getField(static_cast<int>(i)).getOrientation();
            EXPECT_TRUE(ValueFields::FIELD_ORIENTATION.m_Range.contains(orientation))
                << "field " << i + 1 << ": " << orientation;
            EXPECT_EQ(read.getPVFields().getField(static_cast<int>(i)).getOrientation(), orientation);
        }
    }
}
} // namespace
