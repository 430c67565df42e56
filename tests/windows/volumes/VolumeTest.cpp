#include "core/containers/Enumeration.h"
#include "core/errors/CFileNotFoundError.h"
#include "core/errors/CURITypeNotSupportedError.h"
#include "data/uri/CURI.h"
#include "tests/support/Errors.h"
#include "tests/support/windows/ComTest.h"
#include "windows/shell/ShellNamespace.h"
#include "windows/volumes/CFileSystemVolume.h"

#include <algorithm>

#include <shlobj.h>

namespace orlo::win32 {
namespace {

using Texts = std::vector<String>;

Texts textsOf(const P<IConstEnum>& items)
{
    Texts texts;
    for (const PC<IBase>& item : itemsOf<const IBase>(items))
        texts.push_back(item->toString());
    return texts;
}

P<IURI> uri(const String& text)
{
    return newObject<CURI>(text);
}

class Volume : public ComTest {
protected:
    static String guidPathOfC()
    {
        wchar_t name[MAX_PATH] = {};
        EXPECT_TRUE(GetVolumeNameForVolumeMountPointW(L"C:\\", name, MAX_PATH));
        return String::fromWChars(name);
    }

    const P<CVolumeManager> manager = newObject<CVolumeManager>();
    const P<CFileSystemVolume> driveC = newObject<CFileSystemVolume>(L"C:\\");
};

TEST_F(Volume, ManagerListsDrivesAndVolumes)
{
    EXPECT_EQ(std::ranges::count(textsOf(manager->getLogicalDrives()), String(L"C:\\")), 1);
    EXPECT_EQ(std::ranges::count(textsOf(manager->getVolumeNames()), guidPathOfC()), 1);
    EXPECT_EQ(manager->getVolumePathName(L"C:\\windows\\notepad.exe"), L"C:\\");
    EXPECT_TRUE(manager->getVolumeNameForMountPoint(L"B:")->isNull());
    for (const char* path : {"C:\\dir", " /C:/dir ", "c"})
        EXPECT_EQ(manager->getDriveType(path), UINT{DRIVE_FIXED}) << path;
    EXPECT_EQ(manager->getDriveType(L""), UINT{DRIVE_NO_ROOT_DIR});
}

TEST_F(Volume, IsFoundAgainByItsID)
{
    const String id = L"osfs:" + guidPathOfC();
    EXPECT_EQ(driveC->getID(), id);
    for (const String& text : Texts{id, L"osfs:C:", L"osfs:C:/"}) {
        const auto volume = newObject<CFileSystemVolume>(text);
        EXPECT_EQ(volume->getID(), id) << utf8(text);
        EXPECT_EQ(textsOf(volume->getMountPointURIs()), Texts{L"file:///C:/"}) << utf8(text);
        EXPECT_EQ(volume->getLabel(), driveC->getLabel());
        EXPECT_GT(volume->getFreeSpaceForCaller(), 0U);
    }
}

TEST_F(Volume, GoesByDriveLettersOnASystemWithoutVolumeFunctions)
{
    const auto volume = newObject<CFileSystemVolume>(L"osfs:C:", VolumeFunctions{});
    EXPECT_EQ(volume->getID(), L"osfs:C:\\");
    EXPECT_EQ(textsOf(volume->getMountPointURIs()), Texts{L"file:///C:/"});
    EXPECT_EQ(volume->getLocationInformation(), L"");
    EXPECT_GT(volume->getFreeSpace(), 0U);

    const auto oldManager = newObject<CVolumeManager>(VolumeFunctions{});
    EXPECT_FALSE(oldManager->getVolumeNames()->hasNext());
    EXPECT_TRUE(oldManager->getVolumePathName(L"C:\\")->isNull());
}

TEST_F(Volume, FindsItsDriveLetterByNameWhereMountPointsCannotBeListed)
{
    VolumeFunctions functions = VolumeFunctions::ofSystem();
    functions.getVolumePathNames = nullptr;
    EXPECT_EQ(textsOf(newObject<CFileSystemVolume>(guidPathOfC(), functions)->getMountPointURIs()),
              Texts{L"file:///C:/"});
}

TEST_F(Volume, TellsTheCallersFreeSpaceFromTheTotal)
{
    VolumeFunctions functions;
    functions.getDiskFreeSpaceEx = [](LPCWSTR, PULARGE_INTEGER forCaller, PULARGE_INTEGER, PULARGE_INTEGER total)
                                       WINAPI -> BOOL {
        forCaller->QuadPart = 5'000'000'000;
        total->QuadPart = 7'000'000'000;
        return TRUE;
    };
    const auto volume = newObject<CFileSystemVolume>(L"C:\\", functions);
    EXPECT_EQ(volume->getFreeSpaceForCaller(), 5'000'000'000U);
    EXPECT_EQ(volume->getFreeSpace(), 7'000'000'000U);
}

TEST_F(Volume, HasNoIDOnlyWhenItsRootIsMissing)
{
    VolumeFunctions functions;
    functions.getVolumeNameForMountPoint = [](LPCWSTR, LPWSTR, DWORD) WINAPI -> BOOL {
        SetLastError(ERROR_PATH_NOT_FOUND);
        return FALSE;
    };
    EXPECT_EQ(newObject<CFileSystemVolume>(L"C:\\", functions)->getID(), L"osfs:C:\\");
    const auto missing = newObject<CFileSystemVolume>(L"B:\\", functions);
    EXPECT_THROW(missing->getID(), CFileNotFoundError);
    EXPECT_THROW(missing->getLabel(), CError);
    EXPECT_THROW(missing->getFreeSpace(), CError);
}

TEST_F(Volume, JudgesTheDriveOfAURI)
{
    for (const P<IURI>& onC :
         {uri(L"file:///C:/"), uri(L"file:///C:/a/b/c.txt"), getSpecialFolderShellURI(CSIDL_WINDOWS)}) {
        EXPECT_EQ(driveC->getDriveType(*onC), UINT{DRIVE_FIXED});
        EXPECT_FALSE(driveC->isNetwork(*onC) || driveC->isCDROM(*onC) || driveC->isRemovable(*onC));
        EXPECT_FALSE(driveC->getSerialNumber(*onC)->isNull());
    }
    for (const char* text :
         {"file://server/share/a.txt", "file://server", "file:///", "file:///folder/a.txt", "file:", "file:../a/b"}) {
        EXPECT_EQ(driveC->getDriveType(*uri(text)), 0U) << text;
        EXPECT_FALSE(driveC->isRemovable(*uri(text))) << text;
        EXPECT_TRUE(driveC->getSerialNumber(*uri(text))->isNull()) << text;
    }
    EXPECT_TRUE(driveC->isNetwork(*uri(L"file://server/share/a.txt")));
    EXPECT_THROW(driveC->getDriveType(*uri(L"web:/C:/")), CURITypeNotSupportedError);
}

TEST_F(Volume, NamesTheDriveWhoseDeviceCannotBeAsked)
{
    EXPECT_EQ(descriptionOf<CError>([&] { manager->getSerialNumber(L"c:\\"); }),
              L"Error getting the storage properties for drive letter 'c' (Invalid drive letter).");
    EXPECT_TRUE(descriptionOf<CError>([&] {
                    manager->isRemovable(L"/B:/");
                })->startsWithAt(L"Error getting the storage properties for drive letter 'B' ("));
}

} // namespace
} // namespace orlo::win32
