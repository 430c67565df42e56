#include "data/filesystem/IFileObjectCursor.h"
#include "discaccess/drives/CDriveManager.h"
#include "discaccess/filesystem/IFileSystem.h"
#include "tests/lumo2_plugins/zorv/LoadedPlugin.h"

namespace lumo2 {
namespace {

using ListedTrack = PluginTest;

TEST_F(ListedTrack, OpensInThePluginByItsUri)
{
    const DiscImage album(std::vector<TrackPlan>(12, {.sectors = 2}));
    ASSERT_TRUE(ZORV_StandInInsert(L"R:", album.items().c_str()));
    const P<zorvpp::IDrive> drive = newObject<zorvpp::CDriveManager>()->getDrive(1);
    const P<IFileObjectCursor> file = drive->getFileSystem()->createCursor(*drive->getRootURI());

    for (int track = 1; track <= 12; ++track) {
        ASSERT_TRUE(file->next());
        const P<IAudioSource> source = createSource(file->getURI()->toString());
        source->open();
        EXPECT_EQ(readToEnd(*source), album.audio(track)) << track;
    }
    EXPECT_FALSE(file->next());
}

} // namespace
} // namespace lumo2
