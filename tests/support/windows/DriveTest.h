#pragma once

#include "data/uri/CURI.h"
#include "discaccess/drives/CDrive.h"
#include "tests/support/Errors.h"
#include "tests/support/windows/DiscImage.h"
#include "tests/support/windows/StandInDrives.h"

#include <gtest/gtest.h>

namespace zorvpp {

using orlo::descriptionOf;
using orlo::DiscImage;

inline P<IURI> uri(const String& text)
{
    return newObject<orlo::CURI>(text);
}

/// The stand-in library with the empty drives R: and S:. The test fails if it leaves a handle of the library open.
class DriveTest : public testing::Test {
protected:
    ~DriveTest() override { EXPECT_EQ(ZORV_StandInCountHandles(ZORV_StandInHandles::all), 0); }

    static void insert(const std::wstring& items, const wchar_t* drive = L"R:")
    {
        ASSERT_EQ(ZORV_StandInInsert(drive, items.c_str()), ZORV_TRUE);
    }

    /// Drive R:, holding the disc that the items describe.
    static P<IDrive> driveWith(const std::wstring& items)
    {
        insert(items);
        return newObject<CDrive>(0);
    }

    /// That disc, with a root of the test's choosing.
    static P<IDisc> discAt(const String& root, const std::wstring& items)
    {
        return getDiscFactory()->openDisc(driveWith(items)->getHandle(), *uri(root));
    }

private:
    const orlo::StandInDrives m_drives{L"R:|S:"};
};

} // namespace zorvpp
