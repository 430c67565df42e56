/*
 * Examines the objects that describe single entries and the cursors that list a folder. A cursor
 * is itself a file object for the entry it stands on, so next() has to succeed before its name,
 * URI or icon is asked for. Expected values come from the Win32 API, from registry keys made for
 * the test or from files just written. Failed changes and unreadable folders are checked too, as
 * an object must not drift from the disk and a failed listing must not pass for an empty one.
 */
#include "core/errors/CFileNotFoundError.h"
#include "core/errors/CInvalidArgError.h"
#include "core/object/Cast.h"
#include "data/filesystem/IFileObjectCursor.h"
#include "data/filesystem/IFileSystemManager.h"
#include "data/filesystem/IListingStatus.h"
#include "tests/support/windows/TempRegistryKey.h"
#include "tests/windows/files/AwkwardNames.h"
#include "tests/windows/files/LocalFileSystem.h"
#include "windows/support/Handles.h"
#include "windows/system/ISystem.h"

#include <set>

namespace orlo::win32 {
namespace {

using FileObject = LocalFileSystem;
using Names = std::set<String>;

// Runs the cursor to its end and asks once more, since a finished cursor must stay finished. The
// set drops order and duplicates, so callers compare only which names occur.
Names namesOf(const P<IFileObjectCursor>& cursor)
{
    Names names;
    while (cursor->next())
        names.insert(cursor->getName());
    EXPECT_FALSE(cursor->next());
    return names;
}

TEST_F(FileObject, DescribesAFileAloneAndUnderACursorAlike)
{
    for (const std::wstring& name : awkwardNames()) {
        // A folder for each name, so that the first next() can only land on this one file.
        const TempFolder own;
        const P<IURI> uri = own.write(name, "12345");
        const P<IFileObjectCursor> cursor = files->createFolderCursor(*uri->getDirectoryURI(), null);
        ASSERT_TRUE(cursor->next());

        // The cursor is converted to its base type so that both objects fit in one list and go
        // through the same checks.
        for (const P<IFileObject>& object : {files->getFileObject(*uri), P<IFileObject>(cursor)}) {
            EXPECT_TRUE(object->isFile());
            EXPECT_FALSE(object->isFolder() || object->isContainer());
            EXPECT_EQ(object->getName(), uri->getName());
            EXPECT_EQ(object->getSize(), 5U);
            EXPECT_EQ(object->getURI()->toString(), uri->toString());
        }
        EXPECT_EQ(getSystem()->getFileSize(*uri), 5U);
    }
}

TEST_F(FileObject, IsNotFoundForAMissingEntryOrAPattern)
{
    temp.write(L"a1");
    // As search patterns, "a*" and "a?" would both match "a1". A lookup must take them literally
    // and find nothing.
    for (const wchar_t* name : {L"missing", L"missing/a", L"a*", L"a?"}) {
        EXPECT_THROW(files->getFileObject(*temp.uri(name)), CFileNotFoundError);
        EXPECT_THROW(getSystem()->getFileSize(*temp.uri(name)), CFileNotFoundError);
    }
    // Relies on the machine having no drive B:.
    EXPECT_THROW(files->getFileObject(CURI(String("file:///B:/"))), CFileNotFoundError);
}

TEST_F(FileObject, NamesADriveByItsLabelAndLetter)
{
    wchar_t label[MAX_PATH]{};
    GetVolumeInformationW(L"C:\\", label, MAX_PATH, nullptr, nullptr, nullptr, nullptr, 0);
    const P<IFileObject> drive = files->getFileObject(CURI(String("file:///C:/")));

    EXPECT_TRUE(drive->isContainer());
    // The buffer starts zeroed, so a drive without a label, or a failed query, leaves it empty and
    // the name is just "C:". A label "Data" would give "Data (C:)".
    EXPECT_EQ(drive->getName(), label[0] != 0 ? String(label) + " (C:)" : String("C:"));
    EXPECT_NE(drive->getSize(), INVALID_FILE_SIZE);
}

TEST_F(FileObject, CountsTimesInMicrosecondsFrom1900)
{
    // From 1900 to 1970 there are 25,567 days, 17 of them leap days. Times 86,400 seconds and a
    // million microseconds, that is this number.
    constexpr std::int64_t k1970 = 2'208'988'800'000'000;
    // FILETIME counts in 100 ns, so one second adds 10,000,000, or 0x98'9680, to the low half,
    // which is 0xD53E'8000 at the start of 1970.
    constexpr FILETIME k1970AndASecond{0xD5D7'1680, 0x019D'B1DE};
    constexpr FILETIME k1970AndTwoSeconds{0xD66F'AD00, 0x019D'B1DE};
    const P<IURI> uri = temp.write(L"a");
    // The arguments are creation, access and write time. Two different values reveal a mix-up of
    // the last two, and the temporary handle is closed at the end of this statement, before the
    // file is described.
    SetFileTime(
        FileHandle(CreateFileW(WideText(temp.path(L"a")).get(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr))
            .get(),
        nullptr, &k1970AndTwoSeconds, &k1970AndASecond);

    const P<IFileObject> file = files->getFileObject(*uri);
    EXPECT_EQ(file->getLastWriteTime(), k1970 + 1'000'000);
    EXPECT_EQ(file->getLastAccessTime(), k1970 + 2'000'000);
    file->setCreationTime(k1970);
    EXPECT_EQ(file->getCreationTime(), k1970);
}

TEST_F(FileObject, ChangesItsFlagsOnlyTogetherWithTheDisk)
{
    const P<IURI> uri = temp.write(L"a");
    const P<IFileObject> file = files->getFileObject(*uri);

    file->setFlags(IFileObject::kHidden | IFileObject::kReadOnly);
    EXPECT_EQ(file->getFlags(), 3U);
    EXPECT_TRUE(attributesOf(L"a") & FILE_ATTRIBUTE_READONLY);
    file->setFlags(0);
    // Clearing the flags leaves the archive attribute, which Windows sets on new files by itself
    // and which is not among the flags set here.
    EXPECT_EQ(attributesOf(L"a"), DWORD{FILE_ATTRIBUTE_ARCHIVE});

    files->deleteFile(*uri, false);
    EXPECT_THROW(file->setFlags(IFileObject::kHidden), CFileNotFoundError);
    EXPECT_THROW(file->setCreationTime(0), CFileNotFoundError);
    // Both setters failed on the deleted file, so the object must still hold its earlier values:
    // no flags, and a creation time other than the 0 that was passed.
    EXPECT_EQ(file->getFlags(), 0U);
    EXPECT_NE(file->getCreationTime(), 0);
}

TEST_F(FileObject, TakesItsTypeFromTheRegisteredExtension)
{
    const TempRegistryKey extension(HKEY_CLASSES_ROOT, L".orlotyped");
    const TempRegistryKey type(HKEY_CLASSES_ROOT, L"orlotypedfile");
    // The default value of the extension's key names the type's key, whose own default value is
    // the description. Without an extension there is none, and the result is null.
    extension.setText(L"", L"", type.path());
    type.setText(L"", L"", L"Typed Document");

    EXPECT_EQ(files->getFileObject(*temp.write(L"a.orlotyped"))->getTypeDescription(), "Typed Document");
    EXPECT_TRUE(files->getFileObject(*temp.write(L"plain"))->getTypeDescription()->isNull());
}

TEST_F(FileObject, CursorListsWhatMatchesAndNoDotEntries)
{
    for (const wchar_t* name : {L"a.txt", L"b.bin", L".hidden"})
        temp.write(name);
    const P<IURI> empty = temp.makeFolder(L"empty/");

    // Only the entries "." and ".." are left out; ".hidden" is an ordinary name. An empty pattern
    // lists everything, as null does.
    EXPECT_EQ(namesOf(files->createFolderCursor(*temp.uri(), "")), (Names{".hidden", "a.txt", "b.bin", "empty"}));
    EXPECT_EQ(namesOf(files->createFolderCursor(*temp.uri(), "*.txt")), Names{"a.txt"});
    // A missing folder and a file in place of a folder both list nothing and throw nothing.
    // Telling them from an empty folder takes the listing status, tested further down.
    for (const P<IURI>& folder : {empty, temp.uri(L"missing/"), temp.uri(L"a.txt")})
        EXPECT_EQ(namesOf(files->createFolderCursor(*folder, null)), Names{});
}

TEST_F(FileObject, CursorRefusesAPatternThatLeadsOutOfItsFolder)
{
    temp.write(L"sub/inner.txt");
    // ".." and "*..*" contain no separator and are refused nonetheless.
    for (const char* pattern : {"sub\\*", "sub/*", "..\\*", "..", "*..*"}) {
        EXPECT_THROW(files->createFolderCursor(*temp.uri(), pattern), CInvalidArgError) << pattern;
        EXPECT_THROW(getFileSystemManager()->createFolderCursor(*temp.uri(), pattern), CInvalidArgError) << pattern;
    }
}

TEST_F(FileObject, CursorListsNamesThatEndInADotOrABlankAsTheyAre)
{
    for (const wchar_t* name : {L"n", L"n.", L"s ", L"dd./f"})
        temp.write(name);

    EXPECT_EQ(namesOf(files->createFolderCursor(*temp.uri(), "")), (Names{"n", "n.", "s ", "dd."}));
    const P<IFileObjectCursor> cursor = files->createFolderCursor(*temp.uri(L"dd./"), null);
    ASSERT_TRUE(cursor->next());
    EXPECT_EQ(cursor->getURI()->toString(), temp.uri(L"dd./f")->toString());
    // The URI taken from the cursor leads back to the same file, so the dot survives the way from
    // listing to lookup.
    EXPECT_EQ(files->getFileObject(*cursor->getURI())->getName(), "f");
    // Only "s " exists, and it must not answer for "s".
    EXPECT_THROW(files->getFileObject(*temp.uri(L"s")), CFileNotFoundError);
}

TEST_F(FileObject, CursorTellsAFolderThatCannotBeReadFromAnEmptyOne)
{
    // next() is false in each of these cases, so the status is what makes the difference. It is
    // asked only after next() has tried to read the folder.
    const auto hasFailed = [&](const P<IURI>& folder, const String& pattern) {
        const P<IFileObjectCursor> cursor = files->createFolderCursor(*folder, pattern);
        EXPECT_FALSE(cursor->next());
        return castOrThrow<IListingStatus>(cursor)->hasFailed();
    };
    EXPECT_FALSE(hasFailed(temp.makeFolder(L"empty/"), null));
    // A pattern that matches nothing is no failure.
    EXPECT_FALSE(hasFailed(temp.uri(), "*.none"));
    EXPECT_TRUE(hasFailed(temp.uri(L"missing/"), null));
    // Without a path the pattern alone would list the current folder.
    EXPECT_TRUE(hasFailed(newObject<CURI>(String("file:")), null));
}

TEST_F(FileObject, CursorDescendsIntoFoldersOnlyAndStaysInsideOneGivenWithoutItsSlash)
{
    temp.write(L"top/sub/file");
    const P<IFileObjectCursor> top = files->createFolderCursor(*temp.uri(L"top"), null);
    ASSERT_TRUE(top->next());
    // The entry lies below "top" although the folder was given without its slash, and being a
    // folder itself it gets one.
    EXPECT_EQ(top->getURI()->toString(), temp.uri(L"top/sub/")->toString());

    const P<IFileObjectCursor> sub = top->createChildCursor();
    ASSERT_TRUE(sub->next());
    EXPECT_EQ(sub->getName(), "file");
    // A child cursor belongs to the entry that the parent stands on, here a file, so it is
    // refused.
    EXPECT_EQ(descriptionOf<CError>([&] { sub->createChildCursor(); }), "The file object is not a folder.");
}

TEST_F(FileObject, CursorShowsTheIconOfTheEntryItStandsOn)
{
    temp.write(L"file");
    temp.makeFolder(L"folder/");
    Names icons;
    for (const P<IFileObjectCursor> cursor = files->createFolderCursor(*temp.uri(), null); cursor->next();) {
        ASSERT_NE(cursor->getIconURI(false), nullptr);
        icons.insert(cursor->getIconURI(false)->toString());
    }
    // Two different icons for two entries show that the cursor does not keep the icon of the first
    // one when it moves on.
    EXPECT_EQ(icons.size(), 2U);
}

} // namespace
} // namespace orlo::win32
