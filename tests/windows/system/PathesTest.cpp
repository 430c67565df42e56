#include "core/errors/CInvalidArgError.h"
#include "core/platform/Paths.h"
#include "data/uri/CURI.h"
#include "tests/support/Errors.h"
#include "tests/support/Text.h"
#include "windows/system/CPathes.h"
#include "windows/system/EntryPath.h"

#include <windows.h>

#include <gtest/gtest.h>

namespace orlo::win32 {
namespace {

String pathOf(const String& uri, bool textForOtherSchemes = false)
{
    return uriToPath(*newObject<CURI>(uri), textForOtherSchemes);
}

String repeat(const String& text, int count)
{
    String result;
    while (count-- > 0)
        result += text;
    return result;
}

TEST(Pathes, ConvertsBothWays)
{
    const std::pair<String, String> cases[] = {
        {L"D:\\", L"file:///D:/"},
        {L"C:\\a b\\100%#\u00E9.txt", L"file:///C:/a%20b/100%25%23\u00E9.txt"},
        {L"\\\\srv\\share\\x", L"file://srv/share/x"},
        {L"sub\\x", L"sub/x"},
        {L"", L""},
    };
    for (const auto& [path, uri] : cases) {
        EXPECT_EQ(pathToURI(path)->toString(), uri);
        EXPECT_EQ(pathOf(uri), path);
    }
    EXPECT_EQ(pathToURI(L"\\\\srv")->toString(), L"file://srv");
    EXPECT_EQ(pathOf(L"FILE:///C:/x?query#fragment"), L"C:\\x");
}

TEST(Pathes, GivesOtherSchemesAsTextOrNotAtAll)
{
    EXPECT_EQ(pathOf(L"registry:/HKCU/x", true), L"registry:/HKCU/x");
    EXPECT_EQ(pathOf(L"registry:/HKCU/x", false), L"");
}

TEST(Pathes, RefusesAPathThatWindowsWouldCutShort)
{
    // A zero ends the path, and a surrogate alone has no place in UTF-16: each would name another entry.
    for (const wchar_t* uri : {L"file:///C:/secret.key%00.txt", L"file:///C:/x/%ED%A0%80", L"file:///C:/x/a%ED%B0%80b",
                               L"file:///C:/x/%ED%A0%80/y", L"file:///C:/x/%ED%A0%BD%ED%B2%A9"})
        EXPECT_THROW(pathOf(uri), CInvalidArgError) << utf8(uri);
    EXPECT_EQ(pathOf(L"file:///C:/x/%F0%9F%92%A9"), L"C:\\x\\\U0001F4A9");
}

TEST(Pathes, PrefixesPathsFrom240UnitsOn)
{
    const String justShort = L"C:\\" + repeat(L"a", 236);
    const String astral = L"C:\\" + repeat(L"\U0001F3B5", 130);
    const std::pair<String, String> cases[] = {
        {justShort, justShort},
        {justShort + L"a", L"\\\\?\\" + justShort + L"a"},
        {astral, L"\\\\?\\" + astral},
        {L"\\\\srv\\" + repeat(L"a", 240), L"\\\\?\\UNC\\srv\\" + repeat(L"a", 240)},
    };
    for (const auto& [plain, prefixed] : cases) {
        EXPECT_EQ(uriToPath(*pathToURI(plain), false), prefixed);
        EXPECT_EQ(pathToURI(prefixed)->toString(), pathToURI(plain)->toString());
    }
}

TEST(Pathes, RefusesALongPathThatCanTakeNoPrefix)
{
    const String name = repeat(L"a", 240);
    EXPECT_EQ(descriptionOf<CError>([&] { pathOf(name); }),
              L"Error: Windows path is longer than MAX_PATH and the limit cannot be circumvented (path='" + name
                  + L"').");

    const P<IPathes> windows98 = newObject<CPathes>(WindowsVersion{WindowsVersion::Line::windows9x, 4, 10});
    EXPECT_THROW(windows98->uriToPath(*pathToURI(L"C:\\" + name), false), CError);
}

TEST(Pathes, MatchesTheSamePathOrAnythingBelowAFolder)
{
    const std::tuple<String, String, bool> cases[] = {
        {L"file:///d:/A.cda?readspeed=4", L"file:///D:/a.cda", true},
        {L"file:///d:/x/y", L"file:///D:/", true},
        {L"file:///D:/", L"file:///D:/x/", false},
        {L"file:///D:/xy", L"file:///D:/x", false},
        {L"FILE:///D:/x", L"file:///D:/x", false},
        {L"x", L"x", false},
    };
    for (const auto& [uri, other, expected] : cases)
        EXPECT_EQ(getPathes()->isSamePath(*newObject<CURI>(uri), *newObject<CURI>(other)), expected) << utf8(uri);
}

TEST(Pathes, ListsTheCharactersThatANameMayNotHold)
{
    String bad;
    EXPECT_TRUE(getPathes()->checkFileName(L"a b.txt", bad));
    EXPECT_FALSE(getPathes()->checkFileName(L"a:b*c", bad));
    EXPECT_FALSE(getPathes()->checkFileName(L"\"/<>?\\|", bad));
    EXPECT_EQ(bad, L":, *, \", /, <, >, ?, \\, |");
}

TEST(Pathes, AsksWindowsAboutFilesAndVariables)
{
    const IPathes& pathes = *getPathes();
    const String folder = pathes.expandEnvironmentStrings(L"%SystemRoot%\\system32");
    EXPECT_FALSE(pathes.isRelativePath(folder));
    EXPECT_TRUE(pathes.isRelativePath(L"a\\b"));
    EXPECT_TRUE(pathes.exists(*pathToURI(folder + pathes.getPathSeparator() + L"kernel32.dll")));
    EXPECT_FALSE(pathes.exists(*pathToURI(folder + L"\\missing")));
    EXPECT_FALSE(pathes.exists(*pathToURI(folder)));

    EXPECT_EQ(pathes.unexpandEnvironmentStrings(folder), L"%SystemRoot%\\system32");
    EXPECT_EQ(descriptionOf<CError>([&] { pathes.unexpandEnvironmentStrings(L"Q:\\x"); }),
              L"error unexpanding environmental string");

    SetEnvironmentVariableW(L"LONG", std::wstring(16'100, L'x').c_str());
    EXPECT_EQ(pathes.expandEnvironmentStrings(L"%LONG%%LONG%")->getLength(), 32'200);
}

TEST(EntryPath, KeepsEveryNameAsItIsSpelt)
{
    wchar_t current[MAX_PATH]{};
    GetCurrentDirectoryW(MAX_PATH, current);
    const std::wstring here =
        std::wstring(LR"(\\?\)") + current + (std::wstring_view(current).ends_with(L'\\') ? L"" : L"\\");

    const std::pair<std::wstring_view, std::wstring> cases[] = {
        {LR"(C:\a\..\b.)", LR"(\\?\C:\b.)"},
        {LR"(C:/a/./b )", LR"(\\?\C:\a\b )"},
        {LR"(C:\a\NUL)", LR"(\\?\C:\a\NUL)"},
        {LR"(C:\a\dd.\)", LR"(\\?\C:\a\dd.\)"},
        {LR"(C:\..\x)", LR"(\\?\C:\x)"},
        {LR"(C:)", LR"(\\?\C:\)"},
        {LR"(C:\)", LR"(\\?\C:\)"},
        {LR"(\\server\share\x.)", LR"(\\?\UNC\server\share\x.)"},
        {LR"(\\?\C:\x.)", LR"(\\?\C:\x.)"},
        {LR"(\\?\UNC\server\share\x )", LR"(\\?\UNC\server\share\x )"},
        {LR"(x.)", here + L"x."},
        {LR"(\\.\NUL)", L""},
        {L"", L""},
    };
    for (const auto& [path, expected] : cases)
        EXPECT_EQ(toEntryPath(path), expected) << utf8(String(std::wstring(path).c_str()));
}

TEST(EntryPath, KnowsTheNamesThatWindowsTakesForDevices)
{
    for (const wchar_t* name : {L"NUL", L"nul.txt", L"Aux .tar.gz", L"CON ", L"prn...", L"COM1", L"lpt9.x",
                                L"COM\u00B9", L"conin$", L"CONOUT$.log", L"nul:stream", L"COM0"})
        EXPECT_TRUE(isDeviceName(name)) << utf8(String(name));
    for (const wchar_t* name : {L"", L"NULL", L"a.nul", L"COM", L"COM10", L"LPTx", L"_nul", L"n u l"})
        EXPECT_FALSE(isDeviceName(name)) << utf8(String(name));
}

} // namespace
} // namespace orlo::win32
