/*
 * Checks the texts that Win32 error codes turn into, both alone and inside the exceptions that
 * throwWin32Error raises. Missing files and paths get an error class and a default sentence of
 * their own.
 */
#include "core/errors/CFileNotFoundError.h"
#include "data/uri/CURI.h"
#include "tests/support/Errors.h"
#include "windows/support/Win32Error.h"

#include <windows.h>

#include <gtest/gtest.h>

namespace orlo::win32 {
namespace {

TEST(Win32Error, GivesTheSystemsWordsWithoutALineBreak)
{
    const std::string denied = utf8(systemErrorText(ERROR_ACCESS_DENIED));
    EXPECT_TRUE(denied.starts_with("Access") && denied.ends_with("denied.")) << denied;
    EXPECT_NE(systemErrorText(ERROR_BAD_EXE_FORMAT), L"") << "its text has an insert";

    // A code without a message gives an empty string, not a null one.
    const String unknown = systemErrorText(0x2000'1234);
    EXPECT_TRUE(unknown->isEmpty() && !unknown->isNull());
}

TEST(Win32Error, ReportsAMissingFileByItsPath)
{
    const P<IURI> uri = newObject<CURI>(L"file:///C:/a%20b.txt");
    const P<IBase> noURI = newObject<CObject>();
    const auto describe = [](DWORD code, const String& text, const IBase* subject) {
        return descriptionOf<CFileNotFoundError>([&] { throwWin32Error(code, text, subject); });
    };

    EXPECT_EQ(describe(ERROR_FILE_NOT_FOUND, null, uri.get()), L"The file 'C:\\a b.txt' was not found.");
    // For a missing file an empty text counts as none, so the default sentence is used; for other
    // codes it stays empty.
    EXPECT_EQ(describe(ERROR_PATH_NOT_FOUND, L"", nullptr), L"The file was not found.");
    EXPECT_EQ(describe(ERROR_PATH_NOT_FOUND, null, noURI.get()), L"The file was not found.");
    // The placeholder is left as it stands here, though access errors replace it with the system's
    // words.
    EXPECT_EQ(describe(ERROR_FILE_NOT_FOUND, L"Gone: %ERRORDESC%", nullptr), L"Gone: %ERRORDESC%");
    EXPECT_NE(utf8(describe(ERROR_FILE_NOT_FOUND, L"Gone", uri.get())).find("Gone"), std::string::npos);
}

TEST(Win32Error, PutsTheSystemsWordsIntoTheDescription)
{
    const String denied = systemErrorText(ERROR_ACCESS_DENIED);
    EXPECT_EQ(descriptionOf<CError>([] { throwWin32Error(ERROR_ACCESS_DENIED); }), denied);
    EXPECT_EQ(descriptionOf<CError>([] { throwWin32Error(ERROR_ACCESS_DENIED, L"No (%ERRORDESC%)."); }),
              L"No (" + denied + L").");
    EXPECT_EQ(descriptionOf<CError>([] { throwWin32Error(ERROR_ACCESS_DENIED, L""); }), L"");
}

} // namespace
} // namespace orlo::win32
