#include "core/object/Cast.h"
#include "core/platform/Paths.h"
#include "tests/support/Text.h"
#include "tests/support/windows/ComTest.h"
#include "windows/machine/SpecialFolders.h"
#include "windows/shell/CItemIDList.h"
#include "windows/system/IPathes.h"
#include "windows/system/IWin32System.h"

#include <map>
#include <string>

#include <shlobj.h>

namespace orlo::win32 {
namespace {

using enum UserFolderKind;

String pathOf(const P<IURI>& uri)
{
    return uri ? uriToPath(*uri, true) : "none";
}

String windowsPathOf(int csidl)
{
    wchar_t path[MAX_PATH] = {};
    EXPECT_EQ(SHGetFolderPathW(nullptr, csidl | CSIDL_FLAG_CREATE, nullptr, SHGFP_TYPE_CURRENT, path), S_OK);
    return String(path) + "\\";
}

using SpecialFolders = ComTest;

TEST_F(SpecialFolders, AreWhereWindowsHasThem)
{
    EXPECT_EQ(pathOf(getSystem()->getWindowsFolder()), windowsPathOf(CSIDL_WINDOWS));
    EXPECT_EQ(pathOf(getSystem()->getLocalAppDataFolder()), windowsPathOf(CSIDL_LOCAL_APPDATA));
    EXPECT_EQ(pathOf(getSystem()->getDesktopFolder()), windowsPathOf(CSIDL_DESKTOPDIRECTORY));
    EXPECT_EQ(readListedFolderPath(L"Desktop") + "\\", windowsPathOf(CSIDL_DESKTOPDIRECTORY));
    EXPECT_EQ(pathOf(getFirstFixedDriveURI()), "C:\\");

    const P<IURI> program = getSystem()->getExecutableURI();
    EXPECT_EQ(program->getFileName(), "windows_machine_test.exe");
    EXPECT_TRUE(getSystem()->fileExists(*program));
}

TEST_F(SpecialFolders, OfEachKindComeAsFileOrShellURIs)
{
    const int csidlByKind[] = {0x05, 0x0D, 0x0E, 0x27, 0x05, 0x07, 0x36, 0x37, 0x35, 0x28};
    for (int number = 0; const int csidl : csidlByKind) {
        SCOPED_TRACE(number);
        const UserFolderKind kind{number++};
        const String expected = windowsPathOf(csidl);
        EXPECT_EQ(pathOf(getSystem()->getUserFolder(kind)), expected);

        const P<IURI> found = getSystem()->findUserFolder(kind);
        EXPECT_EQ(found->getScheme(), kind == commonMusic ? "file" : "shellid");
        EXPECT_EQ(pathFromItemIDList(*itemIDListFromURI(*found), true), expected);
    }
}

TEST_F(SpecialFolders, ThatAreVirtualComeOnlyFromGetUserFolder)
{
    for (const auto& [kind, csidl] : {std::pair(network, CSIDL_NETWORK), std::pair(computer, CSIDL_DRIVES)}) {
        EXPECT_EQ(pathOf(getSystem()->getUserFolder(kind)), pathOf(getSpecialFolderURI(csidl)));
        EXPECT_EQ(pathOf(getSystem()->findUserFolder(kind)), pathOf(getSystem()->findUserFolder(documents)));
    }
    EXPECT_EQ(getSystem()->getUserFolder(computer)->getScheme(), "shellid");
}

TEST_F(SpecialFolders, NeitherAPlainFolderNorAMissingOneIsTheRecycleBin)
{
    const IWin32System& system = *castOrThrow<IWin32System>(getSystem());
    EXPECT_FALSE(system.isRecycleBin(*system.getWindowsFolder()));
    EXPECT_FALSE(system.isRecycleBin(*pathToURI(L"C:\\no\\such\\folder\\")));
}

const std::wstring kLongName = std::wstring(2'500, L'n') + L".exe";

DWORD WINAPI getLongFileName(HMODULE, wchar_t* buffer, DWORD size)
{
    return (L"C:\\" + kLongName).copy(buffer, size);
}

TEST(ExecutableURI, HoldsAPathOfAnyLength)
{
    EXPECT_EQ(readExecutableURI(getLongFileName)->getFileName(), kLongName.c_str());
}

/// A system whose shell knows at most the documents folder.
struct PoorSystem {
    bool hasDocuments = false;
    std::map<String, String> listedPaths = {};
    bool isNT = true;
};

FolderLookups lookupsOf(const PoorSystem& system)
{
    static const PoorSystem* current = nullptr;
    current = &system;
    const auto ask = [](int csidl) {
        return current->hasDocuments && csidl == CSIDL_PERSONAL ? pathToURI(L"S:\\Documents\\") : nullptr;
    };
    return {.folderURI = ask,
            .shellURI = ask,
            .listedPath =
                [](const String& name) {
                    return current->listedPaths.contains(name) ? current->listedPaths.at(name) : String(null);
                },
            .firstFixedDrive = [] { return pathToURI(L"E:\\"); },
            .isNT = [] { return current->isNT; }};
}

TEST(FolderFallBacks, GoFromTheShellToTheRegistryToADriveOffNT)
{
    const struct {
        PoorSystem system;
        const char* localAppData;
        const char* desktop;
        const char* userFolder;
        const char* foundFolder;
    } cases[] = {
        {{}, "none", "none", "none", "none"},
        {{.isNT = false}, "E:\\", "none", "E:\\", "none"},
        {{true, {{"Personal", "R:\\p"}, {"AppData", "R:\\a"}}},
         "R:\\a\\",
         "none",
         "S:\\Documents\\",
         "S:\\Documents\\"},
        {{false, {{"Personal", "R:\\p"}, {"AppData", "R:\\a"}, {"Local AppData", "R:\\l\\"}, {"Desktop", "R:/d/"}}},
         "R:\\l\\",
         "R:\\d\\",
         "R:\\p\\",
         "none"},
        {{false, {{"Local AppData", ""}}, false}, "E:\\", "none", "E:\\", "none"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(&test - cases);
        const FolderLookups lookups = lookupsOf(test.system);
        EXPECT_EQ(pathOf(getLocalAppDataFolder(lookups)), test.localAppData);
        EXPECT_EQ(pathOf(getDesktopFolder(lookups)), test.desktop);
        for (const UserFolderKind kind : {personal, music, commonMusic, UserFolderKind{99}}) {
            EXPECT_EQ(pathOf(getUserFolder(kind, lookups)), test.userFolder);
            EXPECT_EQ(pathOf(findUserFolder(kind, lookups)), test.foundFolder);
        }
    }
}

TEST(FolderFallBacks, TakeAnEmptyDesktopPathForTheRoot)
{
    const PoorSystem system{.listedPaths = {{"Desktop", ""}}};
    const P<IURI> desktop = getDesktopFolder(lookupsOf(system));
    ASSERT_TRUE(desktop);
    EXPECT_EQ(desktop->toString(), pathToURI(L"\\")->toString());
}

} // namespace
} // namespace orlo::win32
