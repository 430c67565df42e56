/*
 * Checks the audio that sources deliver, from the exact bytes of the disc image to converted
 * formats, seeking, reopening and use on several threads. A test opens a track, reads it to the
 * end and compares the result with the image's own bytes or with those bytes converted in a single
 * block. Two tests look at the filter banks behind the conversion: how much memory they keep, and
 * whether computing one holds up a thread that needs another. For these and for faults in reading,
 * imports of the plug-in are replaced or library calls made to fail.
 */
#include "lumo2_plugins/audio/CSampleRateConverter.h"
#include "lumo2_plugins/common/CLUMOEOFError.h"
#include "tests/lumo2_plugins/zorv/LoadedPlugin.h"
#include "tests/lumo2_plugins/zorv/ModuleImage.h"
#include "tests/support/StartingLine.h"

#include <cmath>
#include <fstream>
#include <future>
#include <new>
#include <thread>

#include <psapi.h>

namespace lumo2 {
namespace {

using Reading = PluginTest;

// The reference for converted sources: CD audio goes through a fresh converter in one
// processLast() call, so no boundary between chunks can affect it.
Bytes convertAtOnce(const Bytes& audio, const PcmFormat& to)
{
    const auto converter = newObject<samplerateconverter::CSampleRateConverter>(44100, 2, 2, to.sampleRate, to.channels,
                                                                                to.bytesPerSample, nullptr, false);
    return bytesOf(*converter->processLast(audio.data(), static_cast<int>(audio.size()), -1));
}

TEST_F(Reading, GivesASecondAtATimeAndThenTheEnd)
{
    const P<IAudioSource> source = openTrack(1);
    // Track 1 has 160 sectors, at 75 a second: two full seconds and 10 sectors over.
    for (const int size : {kBytesPerSecond, kBytesPerSecond, 10 * DiscImage::kBytesPerSector}) {
        EXPECT_FALSE(source->isEndOfStream());
        EXPECT_EQ(source->getNextAudioChunk()->getSize(), size);
    }
    EXPECT_TRUE(source->isEndOfStream());
    // Reading past the end must fail the same way again, not just once.
    for (int again = 0; again < 2; ++again)
        EXPECT_EQ(descriptionOf<CLUMOEOFError>([&] { source->getNextAudioChunk(); }),
                  "CZORVSource::getNextAudioChunk()");
    // Shows that the chunks got their memory through the host's manager.
    EXPECT_GT(host->getMemoryManager()->getCachedBytes(), 0U);
}

/// The memory that the process has committed.
std::int64_t committedBytes()
{
    PROCESS_MEMORY_COUNTERS counters{};
    GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters);
    // Signed, so that the difference of two readings can be negative when memory was given back.
    return static_cast<std::int64_t>(counters.PagefileUsage);
}

TEST_F(Reading, ConvertsToManyRatesInTurnWithinTheMemoryOfAFew)
{
    // A filter bank at these rates takes 192 KiB; the first open also starts the library and makes the windows.
    constexpr int kFirstRate = 8'000;
    constexpr int kRates = 400;
    openTrack(3, {kFirstRate, 2, 2});
    // Taken after the first open, so that its one-time costs are not counted.
    const std::int64_t before = committedBytes();
    for (int rate = kFirstRate + 1; rate <= kFirstRate + kRates; ++rate) {
        openTrack(3, {rate, 2, 2});
        // The host keeps its log.
        host->takeLog();
    }
    // Keeping all 400 banks of 192 KiB would take 75 MiB. The limit of 2 MiB has room for about
    // ten, so old banks must be let go.
    EXPECT_LT(committedBytes() - before, 2 << 20);
}

/// The plug-in's allocation of a filter bank, which is the only one that it aligns beyond the default, held up on
/// one thread until it is let go.
struct HeldUpBankAllocation {
    // No thread has the id 0, so nobody is held up until the test stores an id here.
    static inline std::atomic<DWORD> thread = 0;
    // Both events are reset by hand and stay set: once let go, later allocations on that thread
    // pass straight through.
    static inline const win32::KernelHandle isHeld{CreateEventW(nullptr, TRUE, FALSE, nullptr)};
    static inline const win32::KernelHandle letGo{CreateEventW(nullptr, TRUE, FALSE, nullptr)};

    static void* allocate(std::size_t size, std::align_val_t alignment)
    {
        if (GetCurrentThreadId() == thread) {
            SetEvent(isHeld.get());
            WaitForSingleObject(letGo.get(), INFINITE);
        }
        // Replacing the import affects the plug-in alone, so this reaches the real operator and
        // does not call itself.
        return ::operator new(size, alignment);
    }
};

TEST_F(Reading, OpensAtARateWhoseBankItHasWhileAnotherThreadComputesOne)
{
    // Makes the bank for 48000 Hz before allocations can be held up.
    openTrack(3, {48'000, 2, 2});
    // The name is the mangled form of operator new(unsigned, std::align_val_t), as the plug-in
    // imports it.
    ModuleImage(library.get())
        .replaceImport("_ZnwjSt11align_val_t", &HeldUpBankAllocation::allocate, "libstdc++-6.dll");
    std::future<void> atANewRate = std::async(std::launch::async, [&] {
        HeldUpBankAllocation::thread = GetCurrentThreadId();
        openTrack(3, {8'000, 2, 2});
    });
    // From here on the first thread is known to stand inside the allocation of its bank.
    ASSERT_EQ(WaitForSingleObject(HeldUpBankAllocation::isHeld.get(), 60'000), WAIT_OBJECT_0);

    std::future<void> atAKeptRate = std::async(std::launch::async, [&] { openTrack(3, {48'000, 2, 2}); });
    const bool isQuick = atAKeptRate.wait_for(std::chrono::seconds(20)) == std::future_status::ready;
    // Comes before the result is checked: the held thread must be let go either way, since the
    // futures wait for their threads when destroyed.
    SetEvent(HeldUpBankAllocation::letGo.get());
    EXPECT_TRUE(isQuick) << "it waited for the other thread's bank";
    watched(atANewRate);
    watched(atAKeptRate);
    HeldUpBankAllocation::thread = 0;
}

TEST_F(Reading, GivesTheBytesOfTheImage)
{
    // The lengths lie around one second, which is 75 sectors: just that, one more, well over, and
    // single sectors. The last disc has 99 tracks, as many as a CD can hold.
    const std::vector<TrackPlan> discs[] = {
        {{.sectors = 80}, {.sectors = 150, .pregapSectors = 7}, {.sectors = 75}},
        {{.sectors = 20, .isData = true}, {.sectors = 76}, {.sectors = 1, .pregapSectors = 2}},
        std::vector<TrackPlan>(99, {.sectors = 1}),
    };
    for (const std::vector<TrackPlan>& tracks : discs) {
        const DiscImage image(tracks);
        ASSERT_TRUE(ZORV_StandInInsert(L"R:", image.items().c_str()));

        // The data track, if there is one, comes first. Audio tracks are numbered from 1 without
        // it, so a disc of three tracks with one of data has tracks 1 and 2.
        const int dataTracks = tracks[0].isData ? 1 : 0;
        Bytes joined;
        for (int track = 1; track <= std::ssize(tracks) - dataTracks; ++track) {
            const Bytes bytes = readToEnd(*openTrack(track));
            EXPECT_TRUE(bytes == image.audio(track)) << "track " << track << " of " << tracks.size();
            joined.insert(joined.end(), bytes.begin(), bytes.end());
        }

        // A data track of 20 sectors puts the first audio at byte 47040, at 2352 bytes a sector.
        const int audioBegin = dataTracks * tracks[0].sectors * DiscImage::kBytesPerSector;
        Bytes whole(std::filesystem::file_size(image.imagePath()) - audioBegin);
        std::ifstream(image.imagePath(), std::ios::binary)
            .seekg(audioBegin)
            .read(reinterpret_cast<char*>(whole.data()), std::ssize(whole));
        // The tracks together must make up all the audio in the image, so the sectors of a pregap
        // may neither get lost nor come twice.
        EXPECT_TRUE(joined == whole) << tracks.size() << " tracks";
    }
}

TEST_F(Reading, SeeksToTheExactFrameAlsoAfterTheEnd)
{
    const Bytes& audio = disc.audio(1);
    const int frames = static_cast<int>(audio.size() / 4);
    // A time within a frame means that frame, so 66150.9 goes to 66150. But 0.7 * 44100 comes out
    // just below 30870 in a double, and plain truncation would land one frame early. Frames 587
    // and 588 lie on either side of the first sector boundary.
    const struct {
        double seconds;
        int frame;
    } seeks[] = {
        {(66150 + 0.9) / 44100, 66150},       {0.7, 30870},         {0.0, 0},
        {(587 + 0.9) / 44100, 587},           {588 / 44100.0, 588}, {(44101 + 0.5) / 44100, 44101},
        {(frames - 0.1) / 44100, frames - 1},
    };
    const PcmFormat formats[] = {kCDFormat, {44100, 1, 2}, {48000, 2, 2}, {22050, 2, 2}, {8000, 1, 2}, {192000, 2, 2}};
    for (const PcmFormat& format : formats) {
        // One source serves all the seeks. Each pass reads to the end, so the next seek starts
        // from there.
        const P<IAudioSource> source = openTrack(1, format);
        // Reading first leaves input in the converter that the seek must not carry over.
        source->getNextAudioChunk();
        for (const auto& [seconds, frame] : seeks) {
            const Bytes rest(audio.begin() + 4 * frame, audio.end());
            source->seek(seconds);
            // Converted or not, the first chunk is stamped with the time of the frame that it begins with.
            const Bytes expected = format == kCDFormat ? rest : convertAtOnce(rest, format);
            EXPECT_TRUE(readToEnd(*source, frame / 44100.0) == expected) << format.sampleRate << " Hz, " << frame;
        }
    }
}

TEST_F(Reading, ConvertsTheWholeTrackAsIfItWereOneBlock)
{
    const PcmFormat formats[] = {{8000, 2, 2},   {22050, 2, 2}, {48000, 2, 2}, {96000, 2, 2},
                                 {192000, 2, 2}, {44100, 2, 1}, {44100, 6, 2}, {32000, 1, 1}};
    for (const PcmFormat& format : formats) {
        const P<IAudioSource> source = openTrack(1, format);
        const Bytes bytes = readToEnd(*source);
        EXPECT_TRUE(bytes == convertAtOnce(disc.audio(1), format)) << format.sampleRate;

        // 160 sectors of 588 frames: the frames of the whole track, up to its last, at any rate.
        const auto frames = static_cast<std::size_t>(std::ceil(94080.0 * format.sampleRate / 44100));
        // At 8000 Hz the track comes to 17066.67 frames, so 17067 are expected.
        EXPECT_EQ(bytes.size(), frames * format.getBytesPerFrame()) << format.sampleRate;
    }
}

TEST_F(Reading, AddsNothingWhenTheLibraryFindsTheEndByAnEmptyRead)
{
    for (const PcmFormat& format : {kCDFormat, PcmFormat{48000, 2, 2}}) {
        const P<IAudioSource> source = openTrack(2, format);
        // Not at the end until a read has found nothing: the converted source asks once more, after each read.
        ZORV_StandInFail("ZORV_PCMAudioStreamIsEndOfStream", 1, format == kCDFormat ? 1 : 2);
        EXPECT_TRUE(readToEnd(*source) == convertAtOnce(disc.audio(2), format)) << format.sampleRate;
    }
    // Two reads for each format: one takes the whole second of track 2, the other finds nothing.
    EXPECT_EQ(ZORV_StandInCountCalls("ZORV_PCMAudioStreamRead"), 4);
}

TEST_F(Reading, StartsAfreshAfterReopening)
{
    const PcmFormat format{48000, 2, 2};
    const P<IAudioSource> source = openTrack(2, format);
    // Leaves the source in mid-track with input in its converter; neither may survive close() and
    // open().
    source->seek(0.5);
    source->getNextAudioChunk();
    source->close();
    source->open();
    EXPECT_TRUE(readToEnd(*source) == convertAtOnce(disc.audio(2), format));
}

TEST_F(Reading, WorksOnSeveralThreadsAtOnce)
{
    constexpr int kThreads = 6;
    StartingLine start(kThreads);
    // Declared after the starting line, so the threads are joined before it is destroyed.
    std::vector<std::jthread> threads;
    for (int i = 0; i < kThreads; ++i) {
        // Half of them convert, and share one filter.
        threads.emplace_back([&, track = 1 + i % 3, format = i % 2 == 0 ? kCDFormat : PcmFormat{48000, 2, 2}] {
            // Worked out before the start, so that the threads spend their time together on
            // reading. The six threads cover each pair of three tracks and two formats once.
            const Bytes expected = format == kCDFormat ? disc.audio(track) : convertAtOnce(disc.audio(track), format);
            start.arriveAndWait();
            for (int round = 0; round < 5; ++round)
                EXPECT_TRUE(readToEnd(*openTrack(track, format)) == expected) << format.sampleRate;
        });
    }
}

} // namespace
} // namespace lumo2
