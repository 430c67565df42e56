#include "discaccess/CZORVPPException.h"
#include "discaccess/Library.h"
#include "discaccess/discs/CDiscFactory.h"
#include "standins/zorv2/Steering.h"
#include "tests/support/Errors.h"

#include <gtest/gtest.h>

namespace zorvpp {
namespace {

static_assert(scaleLibraryTime(1234567) == 12345 && scaleLibraryTime(-150) == -1);

// The library starts once in a process, so this is the only test of its program.
TEST(Library, StartsOnceItCanAndThenDescribesItsFailures)
{
    ZORV_StandInFail("ZORV_Initialize", 0, 1);
    EXPECT_EQ(orlo::descriptionOf<orlo::CException>([] { newObject<CDiscFactory>(); }), "Could not create ZORV Object");

    newObject<CDiscFactory>();
    newObject<CDiscFactory>();
    EXPECT_EQ(ZORV_StandInCountCalls("ZORV_Initialize"), 2);

    ZORV_OpenDrive(getZORVObject(), -1);
    const CZORVPPException error(getZORVObject());
    EXPECT_EQ(error.getCode(), static_cast<int>(ZORV_StandInError::invalidArgument));
    EXPECT_EQ(error.getTitle(), "2");
    EXPECT_EQ(error.getDescription(), "Invalid argument: there is no drive -1");
}

} // namespace
} // namespace zorvpp
