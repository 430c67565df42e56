#include "core/errors/CNoSuchObjectError.h"
#include "core/object/Cast.h"
#include "core/platform/Paths.h"
#include "tests/support/Errors.h"
#include "windows/system/CSystem.h"

#include <gtest/gtest.h>

namespace orlo::win32 {
namespace {

TEST(System, IsAWindowsSystemThatSilencesErrorBoxesAndConvertsPaths)
{
    SetErrorMode(0);
    EXPECT_EQ(newObject<CSystem>()->getUserValue(), 0u);
    EXPECT_EQ(GetErrorMode(), UINT{SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX});

    EXPECT_TRUE(cast<IWin32System>(getSystem()));
    EXPECT_EQ(systemUriToPath(*systemPathToURI(L"D:\\a b"), false), L"D:\\a b");
}

TEST(System, FindsTheFirstSubSystemOfAType)
{
    const P<ISystem> system = newObject<CSystem>();
    const P<IBase> a = newObject<CObject>();
    const P<IBase> b = newObject<CObject>();
    for (const P<IBase>& object : {a, a, b})
        system->registerSubSystem(L"T", object);
    EXPECT_EQ(system->getSubSystems(L"T")->getCount(), 3u);

    EXPECT_TRUE(system->unregisterSubSystem(L"T", *a));
    EXPECT_EQ(system->getSubSystem(L"T").get(), a.get());
    EXPECT_TRUE(system->unregisterSubSystem(L"T", *a));
    EXPECT_FALSE(system->unregisterSubSystem(L"T", *a));
    EXPECT_EQ(system->findSubSystem(null).get(), b.get());

    EXPECT_FALSE(system->findSubSystem(L"t"));
    EXPECT_EQ(descriptionOf<CNoSuchObjectError>([&] { system->getSubSystem(L"t"); }),
              L"No sub system of type t was found.");
}

} // namespace
} // namespace orlo::win32
