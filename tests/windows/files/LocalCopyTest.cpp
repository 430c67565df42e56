/*
 * Asks the system for local copies of files that live in a fake scheme, and reads the folder
 * `copies` to see what was written or left behind. The fake supplies the content, and a test can
 * make it report another name or stall at a chosen byte.
 */
#include "core/errors/CFileNotFoundError.h"
#include "tests/support/CFakeFileSystem.h"
#include "tests/support/FileListeners.h"
#include "tests/windows/files/LocalFileSystem.h"
#include "windows/system/ISystem.h"

namespace orlo::win32 {
namespace {

class LocalCopy : public LocalFileSystem {
protected:
    P<IURI> fetch(const IURI& uri, ICopyProgressListener* listener = nullptr) const
    {
        return getSystem()->getLocalCopy(*temp.uri(L"copies/"), uri, listener);
    }

    const MountedFake fake{*getFileSystemManager(), "fake"};
};

TEST_F(LocalCopy, IsTheFileItselfForALocalOne)
{
    const P<IURI> file = temp.write(L"a");
    EXPECT_TRUE(fetch(*file)->equals(*file));
    // Not even the folder for copies is made.
    EXPECT_EQ(temp.contents(), "a=");
}

TEST_F(LocalCopy, TakesANumberedNameWhereTheOwnIsTaken)
{
    // Five bytes more than 65,535, so the listener hears of two steps: 65535/65540 and
    // 65540/65540.
    const std::string content(65540, 'x');
    const auto listener = newObject<CProgressLog>();
    temp.write(L"copies/a.b.c", "stays");

    const String name = fetch(*fake->put("/a.b.c", content), listener.get())->getName();

    // The number goes between `a-` and `.c`. The middle part `.b` is dropped, which is why one dot
    // remains.
    EXPECT_TRUE(name->startsWithAt("a-") && name->endsWith(".c") && name->count(U'.') == 1) << utf8(name);
    EXPECT_TRUE(temp.read(L"copies/" + std::wstring(WideText(name).view())) == content);
    EXPECT_EQ(temp.read(L"copies/a.b.c"), "stays");
    EXPECT_EQ(listener->text, "a.b.c 65535/65540, a.b.c 65540/65540, ");
}

TEST_F(LocalCopy, StaysInTheFolderWhateverTheForeignNameSays)
{
    const P<IURI> file = fake->put("/file", "1");
    // Separators, colons and question marks become underscores, and a device's name gets one in
    // front. `%2F` stays as it is and is not decoded to a slash.
    const std::pair<const char*, const wchar_t*> cases[] = {
        {"../up", L".._up"}, {"..%2Fup", L"..%2Fup"}, {"a#b?c", L"a#b_c"}, {"C:\\x", L"C__x"}, {"nul", L"_nul"}};
    for (const auto& [foreign, local] : cases) {
        fake->name = foreign;
        EXPECT_EQ(fetch(*file)->toString(), temp.uri(L"copies/" + std::wstring(local))->toString());
        EXPECT_EQ(temp.read(L"copies/" + std::wstring(local)), "1");
    }
    // For this name just the folder is checked, and the name that the copy gets is left open.
    fake->name = "..";
    EXPECT_EQ(fetch(*file)->getDirectory(), temp.uri(L"copies/")->getPath());
}

TEST_F(LocalCopy, EndsWithoutAResultWhenCancelledOrWhenTheSourceDoesNotOpen)
{
    const P<IURI> file = fake->put("/a", "1");

    // Cancelling gives null and not an error. The folder stays, but without a partial file.
    EXPECT_EQ(fetch(*file, newCancellingListener().get()), nullptr);
    EXPECT_EQ(temp.contents(), "copies/");
    EXPECT_THROW(fetch(*fake->uri("/missing")), CFileNotFoundError);
    getStreamManager()->removeFactory(*fake);
    EXPECT_EQ(descriptionOf<CError>([&] { fetch(*file); }),
              "could not open in stream for local filecopy: uri: fake:/a");
}

TEST_F(LocalCopy, GivesUpOnASourceThatNeitherEndsNorGivesDataAndKeepsNoPartOfIt)
{
    const P<IURI> file = fake->put("/a", std::string(70'000, 'x'));
    // The stall comes after 65,535 of 70,000 bytes, when part of the copy may already be written.
    fake->stallsAt = 65'535;

    EXPECT_EQ(descriptionOf<CError>([&] { fetch(*file); }), "The stream of 'fake:/a' gives no data and does not end.");
    EXPECT_EQ(temp.contents(), "copies/");
}

} // namespace
} // namespace orlo::win32
