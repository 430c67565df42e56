#include "core/errors/CInvalidObjectStateError.h"
#include "core/platform/ITimeManager.h"
#include "discaccess/filesystem/IFileSystem.h"
#include "tests/discaccess/filesystem/Listing.h"
#include "tests/support/windows/DriveTest.h"

namespace zorvpp {
namespace {

class AudioDisc : public DriveTest {
protected:
    P<IFileSystem> fileSystemAt(const String& root) const { return discAt(root, image.items())->getFileSystem(); }

    const DiscImage image{std::vector<orlo::TrackPlan>(11, {.sectors = 1})};
};

TEST_F(AudioDisc, ListsAFileForEachTrack)
{
    constexpr std::int64_t kOneOClockIn1995 = 2'997'910'800'000'000;
    const P<orlo::IFileObjectCursor> cursor = fileSystemAt("file:///R:/")->createCursor(*uri("file:///r:/"));
    EXPECT_THROW(cursor->getName(), orlo::CInvalidObjectStateError);

    ASSERT_TRUE(cursor->next());
    EXPECT_EQ(cursor->getURI()->toString(), "file:///R:/Track01.cda");
    EXPECT_TRUE(cursor->isFile() && !cursor->isFolder() && !cursor->isContainer());
    EXPECT_EQ(cursor->getSize(), 1024u);
    EXPECT_EQ(cursor->getFlags(), orlo::IFileObject::kReadOnly);
    EXPECT_EQ(orlo::getTimeManager()->utcToLocal(cursor->getLastWriteTime()), kOneOClockIn1995);
    EXPECT_FALSE(cursor->createChildCursor());

    EXPECT_EQ(listing(cursor),
              "Track02.cda Track03.cda Track04.cda Track05.cda Track06.cda Track07.cda Track08.cda "
              "Track09.cda Track10.cda Track11.cda");
    EXPECT_FALSE(cursor->next());
    EXPECT_THROW(cursor->getName(), orlo::CInvalidObjectStateError);
}

TEST_F(AudioDisc, HasACursorThatStandsOnTheOneTrackAUriNames)
{
    const auto cursor = fileSystemAt("file:///R:/")->createCursor(*uri("file:///R:/Track05.cda?readspeed=4"));
    EXPECT_EQ(cursor->getURI()->toString(), "file:///R:/Track05.cda");
    EXPECT_FALSE(cursor->next());
    EXPECT_THROW(cursor->getName(), orlo::CInvalidObjectStateError);
}

TEST_F(AudioDisc, ChoosesAFileObjectByTheSchemeOfItsUri)
{
    const P<IFileSystem> fileSystem = fileSystemAt("zorvppdiscimage:/#a.iso");
    EXPECT_TRUE(fileSystem->getFileObject(*uri("zorvppdiscimage:/#a.iso"))->isFolder());
    EXPECT_EQ(fileSystem->getFileObject(*uri("zorvppdiscimage:/Track03.cda#a.iso"))->getName(), "Track03.cda");

    for (const char* other : {"file:///R:/Track03.cda", "other:/"}) {
        const P<orlo::IFileObject> allTracks = fileSystem->getFileObject(*uri(other));
        EXPECT_THROW(allTracks->isFile(), orlo::CInvalidObjectStateError) << other;
        EXPECT_TRUE(
            listing(dynamic_cast<orlo::IFileObjectCursor*>(allTracks.get())).starts_with("Track01.cda Track02"));
    }
}

} // namespace
} // namespace zorvpp
