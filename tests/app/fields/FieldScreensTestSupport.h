#pragma once
// What the tests of the field-group screen and the field view page share: the
// shell's dialog set-up (English, scripted dialogs), the default Earth model
// that the sample project needs and a sample project computed as the project
// screen computes it. Shown values are checked with ResultsTest::shownText.

#include "app/dialogs/DialogsTestSupport.h"

#include "model/pv/C_PVProject.h"
#include "screens/results/ResultsTestSupport.h"
#include "support/ProjectSamples.h"

#include <memory>

namespace FieldScreensTest
{
class Fixture : public DialogsTest::Fixture
{
protected:
    void SetUp() override
    {
        DialogsTest::Fixture::SetUp();
        ResultsTest::keepDefaultEarth();
    }

    // A computed sample project of `fieldsCount` fields, of the given type id.
    static std::unique_ptr<C_PVProject> project(unsigned int fieldsCount, unsigned int typeId = 0)
    {
        std::unique_ptr<C_PVProject> p = TestSupport::makeSampleProject(fieldsCount);
        p->setTypeId(typeId);
        return p;
    }
};
} // namespace FieldScreensTest
