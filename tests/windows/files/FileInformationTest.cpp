/*
 * Reads version, texts, size and times of files through the system, using sample DLLs next to the
 * test program and plain files in the temporary folder. The texts are joined into one string, so
 * that a single comparison covers them all and shows which one is off.
 */
#include "core/errors/CFileNotFoundError.h"
#include "data/filesystem/IFileInformation.h"
#include "data/values/CVersion.h"
#include "data/values/IFileTimes.h"
#include "tests/windows/files/LocalFileSystem.h"
#include "windows/system/IPathes.h"
#include "windows/system/ISystem.h"

namespace orlo::win32 {
namespace {

using FileInformation = LocalFileSystem;

// Resolves the name against the program's own URI, which replaces the program's file name, so the
// samples must lie in the same folder.
P<IURI> sample(const char* name)
{
    wchar_t program[MAX_PATH]{};
    GetModuleFileNameW(nullptr, program, MAX_PATH);
    return newObject<CURI>(*pathToURI(program), CURI(String(name)));
}

P<IFileInformation> informationOfSample(const char* name)
{
    return getSystem()->getFileInformation(*sample(name));
}

// Eight texts give seven bars, so a file without texts yields "|||||||". The order is fixed, and
// the tests rely on it.
String textsOf(const IFileInformation& file)
{
    return file.getCompanyName() + "|" + file.getLegalCopyright() + "|" + file.getLegalTrademarks() + "|"
        + file.getOriginalFilename() + "|" + file.getProductName() + "|" + file.getProductVersion() + "|"
        + file.getFileDescription() + "|" + file.getInternalName();
}

TEST_F(FileInformation, ReadsTheTextsOfTheFirstTranslation)
{
    const P<IFileInformation> file = informationOfSample("version_translated.dll");

    ASSERT_TRUE(file->hasVersion());
    // 65535 is the largest value that a 16-bit part of the version can hold.
    EXPECT_EQ(file->getVersion()->toString(), "1.2.3.65535");
    // The two bars in a row stand for the trademarks, which are empty in this sample.
    EXPECT_EQ(textsOf(*file), L"Gr\u00FCn|copyright||original.dll|product|9.8|description|internal");
}

TEST_F(FileInformation, HasEmptyTextsWithoutATranslation)
{
    const P<IFileInformation> file = informationOfSample("version_untranslated.dll");

    ASSERT_TRUE(file->hasVersion());
    // The version does not depend on the texts and is there without them.
    EXPECT_EQ(file->getVersion()->toString(), "10.0.17134.1");
    EXPECT_EQ(textsOf(*file), "|||||||");
}

TEST_F(FileInformation, StillHasSizeAndTimesWithoutAResource)
{
    const P<IURI> uri = temp.write(L"a.txt", "plain");
    const P<IFileInformation> file = getSystem()->getFileInformation(*uri);

    EXPECT_FALSE(file->hasVersion());
    // A text that does not exist is empty, not null.
    EXPECT_FALSE(file->getCompanyName()->isNull());
    EXPECT_EQ(textsOf(*file), "|||||||");
    EXPECT_EQ(file->getSize(), 5U);
    EXPECT_NE(file->getFileTimes()->getLastWriteTimeValue(), 0U);
    EXPECT_EQ(file->getFileTimes()->getLastWriteTimeValue(), getSystem()->getFileTimes(*uri)->getLastWriteTimeValue());
    EXPECT_THROW(getSystem()->getFileInformation(*temp.uri(L"missing")), CFileNotFoundError);
}

TEST_F(FileInformation, DescribesTheNamedFileAndNotItsNeighbour)
{
    // Gives the neighbour a version and texts. If "n." were resolved to "n", they would show up
    // here, and the size would not be the 5 bytes of "plain".
    getSystem()->copyFile(*sample("version_translated.dll"), *temp.uri(L"n"), false);
    const P<IURI> named = temp.write(L"n.", "plain");
    const P<IFileInformation> file = getSystem()->getFileInformation(*named);

    EXPECT_FALSE(file->hasVersion());
    EXPECT_EQ(textsOf(*file), "|||||||");
    EXPECT_EQ(file->getSize(), 5U);
}

} // namespace
} // namespace orlo::win32
