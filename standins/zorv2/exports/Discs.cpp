/*
 * Answers questions about a disc from the Medium it was opened with. Most functions pass a member
 * or a small lambda to ask, which calls Disc::medium first, so a disc that has left its drive
 * fails with noDisc. The last two functions make new objects, a cursor over the data part and a
 * stream over a track, and hand out handles for them.
 */
#include "standins/zorv2/exports/Call.h"

using namespace zorv2;

namespace {

/// 80 minutes of 2048-byte sectors.
constexpr std::uint64_t kCapacityBytes = 737'280'000;

// std::invoke takes data members, member functions and lambdas alike. The lambda returns by value,
// so a data member is copied while the medium is at hand.
template <class Question>
auto ask(const char* function, ZORV_HANDLE disc, Question question)
{
    return callOn<Disc>(function, disc, [&](const Disc& self) { return std::invoke(question, self.medium()); });
}

} // namespace

ZORV_BOOL ZORV_DiscIsEmpty(ZORV_HANDLE disc)
{
    return ask(__func__, disc, &Medium::isBlank);
}

// A written disc of an erasable type counts as writable too.
ZORV_BOOL ZORV_DiscIsWritable(ZORV_HANDLE disc)
{
    return ask(__func__, disc, [](const Medium& medium) { return medium.isBlank || medium.isErasable(); });
}

ZORV_BOOL ZORV_DiscIsErasable(ZORV_HANDLE disc)
{
    return ask(__func__, disc, &Medium::isErasable);
}

ZORV_BOOL ZORV_DiscIsVirtual(ZORV_HANDLE disc)
{
    return ask(__func__, disc, &Medium::isVirtual);
}

ZORV_BOOL ZORV_DiscHasDataComponent(ZORV_HANDLE disc)
{
    return ask(__func__, disc, [](const Medium& medium) { return !medium.dataFolder.empty(); });
}

ZORV_BOOL ZORV_DiscHasAudioComponent(ZORV_HANDLE disc)
{
    return ask(__func__, disc, [](const Medium& medium) { return !medium.segments.empty(); });
}

// Needs nothing from the medium, yet asks, so that a missing disc still fails.
std::uint64_t ZORV_DiscGetCapacityBytes(ZORV_HANDLE disc)
{
    return ask(__func__, disc, [](const Medium&) { return kCapacityBytes; });
}

double ZORV_DiscGetFreeSpaceFraction(ZORV_HANDLE disc)
{
    return ask(__func__, disc, [](const Medium& medium) { return medium.isBlank ? 1.0 : 0.0; });
}

int ZORV_DiscGetMediumType(ZORV_HANDLE disc)
{
    return static_cast<int>(ask(__func__, disc, &Medium::type));
}

// The pointer leads into the Medium and lasts while a Disc or the drive holds it.
const wchar_t* ZORV_DiscDataGetTitleW(ZORV_HANDLE disc)
{
    return ask(__func__, disc, [](const Medium& medium) { return medium.title.c_str(); });
}

int ZORV_DiscAudioGetSegmentCount(ZORV_HANDLE disc)
{
    return ask(__func__, disc, [](const Medium& medium) { return static_cast<int>(medium.segments.size()); });
}

// Tracks count from 0, and Medium::segment throws noSuchTrack outside the range.
int ZORV_DiscGetTrackStartBlocks(ZORV_HANDLE disc, int track)
{
    return ask(__func__, disc, [&](const Medium& medium) { return medium.segment(track).start; });
}

int ZORV_DiscGetTrackLengthBlocks(ZORV_HANDLE disc, int track)
{
    return ask(__func__, disc, [&](const Medium& medium) { return medium.segment(track).length; });
}

int ZORV_DiscGetTrackPregap(ZORV_HANDLE disc, int track)
{
    return ask(__func__, disc, [&](const Medium& medium) { return medium.segment(track).pregap; });
}

ZORV_HANDLE ZORV_DiscDataCreateCursorW(ZORV_HANDLE disc, const wchar_t* path)
{
    return callOn<Disc>(__func__, disc, [&](const Disc& self) {
        // FolderCursor takes a string view, which must not be made from null.
        if (!path)
            throw Failure{Error::invalidArgument};
        return handles().add(std::make_shared<FolderCursor>(self, path));
    });
}

ZORV_HANDLE ZORV_DiscAudioCreatePCMAudioStreamFromSegment(ZORV_HANDLE disc, int segment, int /*flags*/)
{
    return callOn<Disc>(__func__, disc,
                        [&](const Disc& self) { return handles().add(std::make_shared<TrackStream>(self, segment)); });
}
