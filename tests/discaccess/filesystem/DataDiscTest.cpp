#include "core/errors/CInvalidObjectStateError.h"
#include "core/object/Cast.h"
#include "discaccess/filesystem/IFileSystem.h"
#include "discaccess/filesystem/objects/CUnknownURIScheme.h"
#include "discaccess/filesystem/objects/IFileObjectCursor.h"
#include "tests/discaccess/filesystem/Listing.h"
#include "tests/support/windows/DriveTest.h"
#include "windows/system/IPathes.h"

#include <sys/utime.h>

namespace zorvpp {
namespace {

class DataDisc : public DriveTest {
protected:
    DataDisc()
    {
        image.addFile(L"Übung/100% #1.txt", 1);
        image.addFile(L"Übung/日本/é.TXT", 70'000);
        std::filesystem::create_directory(image.dataFolder() / "empty");
    }

    P<IFileSystem> fileSystemAt(const String& root = "file:///R:/", const std::wstring& moreItems = {}) const
    {
        return discAt(root, image.items() + moreItems)->getFileSystem();
    }

    /// The name and size of the file object, or "none".
    static std::string describe(const P<orlo::IFileObject>& object)
    {
        return object ? orlo::utf8(object->getName()) + " " + std::to_string(object->getSize()) : "none";
    }

    /// Every entry that is listed is found again by its own URI.
    static void expectToFindAgain(const IFileSystem& fileSystem, orlo::IFileObjectCursor& cursor)
    {
        while (cursor.next()) {
            EXPECT_EQ(describe(fileSystem.getFileObject(*cursor.getURI())), describe(&cursor));
            EXPECT_EQ(cursor.getURI()->isFolderPath(), cursor.isFolder());
            if (cursor.isFolder())
                expectToFindAgain(fileSystem, *fileSystem.createCursor(*cursor.getURI()));
        }
    }

    const DiscImage image;
    const std::filesystem::path readme = image.addFile("readme.txt", 12);
};

TEST_F(DataDisc, IsWalkedWholeUnderEachKindOfRoot)
{
    const std::pair<const char*, const wchar_t*> cases[] = {
        {"file:///R:/", L"file:///R:/Übung/100%25%20%231.txt"},
        {"zorvppvirtualdisc:/", L"zorvppvirtualdisc:/Übung/100%25%20%231.txt"},
        {"zorvppdiscimage:/#a.iso", L"zorvppdiscimage:/Übung/100%25%20%231.txt#a.iso"},
    };
    for (const auto& [root, file] : cases) {
        SCOPED_TRACE(root);
        const P<IFileSystem> fileSystem = fileSystemAt(root);
        EXPECT_EQ(listing(fileSystem->createCursor(*uri(root))), "empty() readme.txt Übung(100% #1.txt 日本(é.TXT))");
        EXPECT_EQ(fileSystem->getFileObject(*uri(file))->getURI()->toString(), file);
        expectToFindAgain(*fileSystem, *fileSystem->createCursor(*uri(root)));
    }
}

TEST_F(DataDisc, FindsEntriesByPath)
{
    const P<IFileSystem> fileSystem = fileSystemAt();
    const std::pair<const wchar_t*, const char*> cases[] = {
        {L"file:///r:/üBUNG/日本/É.txt", "é.TXT 70000"},
        {L"file:///R:/ÜBUNG", "Übung 0"},
        {L"file:///R:/readme.txt/more", "readme.txt 12"},
        {L"file:///R:/?query#fragment", "(R:) 0"},
        {L"file:///R:/readme", "none"},
        {L"file:///R:/empty/missing", "none"},
        {L"file:///R:/missing/readme.txt", "none"},
        {L"file:///S:/readme.txt", "none"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(describe(fileSystem->getFileObject(*uri(text))), expected) << orlo::utf8(text);

    EXPECT_EQ(listing(fileSystem->createCursor(*uri(L"file:///R:/übung/日本"))), "é.TXT");
    EXPECT_EQ(listing(fileSystem->createCursor(*uri(L"file:///R:/übung/missing"))), "");
}

TEST_F(DataDisc, GivesTheTimesOfAnEntry)
{
    constexpr std::int64_t kMicroseconds = 1'000'000;
    constexpr std::int64_t kSecondsBefore1970 = 2'208'988'800;
    __utimbuf64 times{.actime = 1'600'000'000, .modtime = 1'000'000'000};
    ASSERT_EQ(_wutime64(readme.c_str(), &times), 0);

    const P<orlo::IFileObject> file = fileSystemAt()->getFileObject(*uri("file:///R:/readme.txt"));
    EXPECT_EQ(file->getLastAccessTime(), (kSecondsBefore1970 + times.actime) * kMicroseconds);
    EXPECT_EQ(file->getLastWriteTime(), (kSecondsBefore1970 + times.modtime) * kMicroseconds);
    EXPECT_GE(file->getCreationTime(), file->getLastWriteTime());
    EXPECT_EQ(file->getFlags(), orlo::IFileObject::kReadOnly);
}

TEST_F(DataDisc, NamesTheSourceOfAnEntryOnlyWhenItIsVirtual)
{
    const P<IURI> file = uri("file:///R:/readme.txt");
    EXPECT_FALSE(orlo::castOrThrow<IFileObject>(fileSystemAt()->getFileObject(*file))->getSourceURI());

    const P<orlo::IFileObject> entry = fileSystemAt("file:///R:/", L"*virtual")->getFileObject(*file);
    EXPECT_EQ(orlo::getPathes()->uriToPath(*orlo::castOrThrow<IFileObject>(entry)->getSourceURI(), false),
              readme.c_str());
}

TEST_F(DataDisc, HasCursorsThatRememberTheirLastEntryAndCanStartAgain)
{
    const P<IFileObjectCursor> cursor =
        orlo::castOrThrow<IFileObjectCursor>(fileSystemAt()->createCursor(*uri("file:///R:/")));
    EXPECT_THROW(cursor->getName(), orlo::CInvalidObjectStateError);
    EXPECT_THROW(cursor->getSourceURI(), orlo::CInvalidObjectStateError);

    listing(cursor);
    EXPECT_TRUE(cursor->reset());
    EXPECT_EQ(cursor->getName(), L"Übung");

    ZORV_StandInFail("ZORV_DataCursorGetDiscPathW", 0, 1);
    ASSERT_TRUE(cursor->next());
    EXPECT_EQ(cursor->getName(), "empty");
    EXPECT_FALSE(cursor->getURI());
    EXPECT_FALSE(cursor->getIconURI(false));
}

TEST_F(DataDisc, GivesBackItsCursorsWhenAWalkFails)
{
    const auto walk = [this](const String& root) {
        return descriptionOf<CZORVPPException>([&] { listing(fileSystemAt(root)->createCursor(*uri(root))); });
    };
    ZORV_StandInFail("ZORV_DiscDataCreateCursorW", 0, 1);
    EXPECT_EQ(walk("file:///R:/"), "Could not create file object from uri");

    ZORV_StandInFail("ZORV_DataCursorCreateSubCursor", 2, 1);
    EXPECT_EQ(walk("file:///R:/"), "Injected failure");

    EXPECT_EQ(walk("ftp://host/"), "Unknown URI Scheme (ftp)");
    EXPECT_EQ(ZORV_StandInCountHandles(ZORV_StandInHandles::cursors), 0);
}

} // namespace
} // namespace zorvpp
