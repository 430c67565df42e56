#include "core/object/Cast.h"
#include "discaccess/CZORVPPException.h"
#include "discaccess/DiscURIs.h"
#include "discaccess/DisplayNames.h"
#include "discaccess/discs/IAudioCDDisc.h"
#include "tests/support/windows/DriveTest.h"

#include <climits>

namespace zorvpp {
namespace {

using namespace std::chrono_literals;
using Discs = DriveTest;

TEST_F(Discs, AnswerAccordingToWhatTheyHold)
{
    constexpr std::uint64_t kCapacity = 737'280'000;
    const DiscImage audio({{.sectors = 1}, {.sectors = 1}});
    const DiscImage mixed({{.sectors = 1, .isData = true}, {.sectors = 1}});
    const DiscImage data;
    const struct {
        std::wstring items;
        const char* title;
        const char* displayName;
        std::uint64_t capacity;
        int tracks;
    } cases[] = {
        {audio.items(), "Audio CD", "(R:) Audio CD", 0, 2},
        {mixed.items() + L"*title=GAME", "GAME", "(R:) GAME", kCapacity, 1},
        {data.items() + L"*title=BACKUP", "BACKUP", "(R:) BACKUP", kCapacity, -1},
        {data.items(), "", "(R:)", kCapacity, -1},
        {data.items() + L"*virtual*title=DRAFT", "DRAFT", "DRAFT", kCapacity, -1},
        {data.items() + L"*virtual", "", "[No Title]", kCapacity, -1},
        {L"blank*medium=6", "Blank DVD-R", "(R:) Blank DVD-R", kCapacity, -1},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.displayName);
        const P<IDisc> disc = driveWith(expected.items)->getDisc();
        ASSERT_TRUE(disc);
        EXPECT_EQ(disc->getTitle(), expected.title);
        EXPECT_EQ(getDiscTitle(*disc), expected.displayName);
        EXPECT_EQ(disc->getCapacityBytes(), expected.capacity);
        const IAudioCDDisc* contents = orlo::cast<IAudioCDDisc>(disc);
        EXPECT_EQ(contents ? contents->getSegmentCount() : -1, expected.tracks);
    }
    EXPECT_EQ(ZORV_StandInCountCalls("ZORV_Release"), 2 * std::ssize(cases)) << "once for each drive and each disc";
}

TEST_F(Discs, TellTheStateOfTheirMedium)
{
    const P<IDisc> blank = driveWith(L"blank")->getDisc();
    EXPECT_TRUE(blank->isEmpty() && blank->isWritable() && !blank->isErasable());
    EXPECT_EQ(blank->getFreeSpaceFraction(), 1.0);

    const DiscImage data;
    const P<IDisc> rewritable = driveWith(data.items() + L"*medium=3")->getDisc();
    EXPECT_TRUE(!rewritable->isEmpty() && rewritable->isWritable() && rewritable->isErasable());
}

TEST_F(Discs, GiveTheTableOfContents)
{
    const DiscImage image({{.sectors = 5, .isData = true}, {.sectors = 3, .pregapSectors = 2}});
    const P<IDisc> disc = driveWith(image.items())->getDisc();
    const IAudioCDDisc* contents = orlo::castOrThrow<IAudioCDDisc>(disc);
    EXPECT_EQ(contents->getTrackStartBlocks(0), 7);
    EXPECT_EQ(contents->getTrackLengthBlocks(0), 3);
    EXPECT_EQ(contents->getTrackPregap(0), 2);
}

TEST_F(Discs, OfNoKnownKindAreGivenBack)
{
    const P<IDrive> drive = driveWith(L"medium=1");
    EXPECT_FALSE(drive->getDisc());
    EXPECT_EQ(ZORV_StandInCountCalls("ZORV_DriveOpenDisc"), 1);
    EXPECT_EQ(ZORV_StandInCountHandles(ZORV_StandInHandles::discs), 0);
}

TEST_F(Discs, AreTriedEveryHalfSecondUntilTheTimeIsUp)
{
    const P<IDrive> drive = driveWith(L"blank");
    const auto openWithin = [&](std::chrono::milliseconds timeout) {
        return newObject<CDiscFactory>(timeout)->openDisc(drive->getHandle(), *drive->getRootURI());
    };

    ZORV_StandInFail("ZORV_DriveOpenDisc", 0, ZORV_STANDIN_ALWAYS);
    EXPECT_EQ(descriptionOf<CZORVPPException>([&] { openWithin(400ms); }), "Injected failure");
    EXPECT_LE(ZORV_StandInCountCalls("ZORV_DriveOpenDisc"), 2);

    ZORV_StandInFail("ZORV_DriveOpenDisc", 0, 1);
    EXPECT_TRUE(openWithin(CDiscFactory::kOpenTimeout));
}

TEST_F(Discs, CutTheirRootOffAPath)
{
    const struct {
        const char* root;
        const char* uri;
        const char* path;
    } cases[] = {
        {"file:///D:/", "file:///D:/dir/x%20y.txt", "/dir/x y.txt"},
        {"file:///D:/", "file:///d:/dir%5Csub/", "/dir/sub"},
        {"file:///D:/", "file:///D:/", ""},
        {"file:///D:/", "file:///", ""},
        {"zorvppdiscimage:/#a.iso", "zorvppdiscimage:/a/b/#a.iso", "/a/b"},
    };
    for (const auto& expected : cases)
        EXPECT_EQ(discRelativePath(*discAt(expected.root, L"blank"), *uri(expected.uri)), expected.path)
            << expected.uri;
}

TEST(MediumTypes, HaveNames)
{
    const std::pair<int, const char*> cases[] = {{0, "None"},     {1, "CD-ROM"},   {7, "DVD-RW"},       {14, "BD-RE"},
                                                 {15, "Unknown"}, {-1, "Unknown"}, {INT_MIN, "Unknown"}};
    for (const auto& [code, name] : cases)
        EXPECT_EQ(getMediumTypeName(code), name);
}

} // namespace
} // namespace zorvpp
