/*
 * Lets a test steer the library from outside: change discs, plan failures and delays, and look at
 * counts. Discs go to DriveList and Drive, plans and counts of calls to Script, and the counts of
 * open handles come from the HandleTable.
 */
#include "standins/zorv2/Steering.h"

#include "standins/zorv2/exports/Call.h"
#include "standins/zorv2/model/DriveList.h"

using namespace zorv2;

ZORV_BOOL ZORV_StandInInsert(const wchar_t* drive, const wchar_t* items)
{
    return guarded([&] {
        // Must come first: it makes the drive known, and a later refresh of the same text then
        // returns early instead of loading over the inserted disc.
        drives().refresh();
        drives().named(drive)->load(items);
    });
}

ZORV_BOOL ZORV_StandInEject(const wchar_t* drive)
{
    // Without items, Drive::load leaves no disc and a closed tray.
    return ZORV_StandInInsert(drive, L"");
}

void ZORV_StandInFail(const char* function, int skip, int count)
{
    script().fail(function, skip, count);
}

void ZORV_StandInDelay(const char* function, int milliseconds)
{
    script().delay(function, std::chrono::milliseconds(milliseconds));
}

void ZORV_StandInOverstateReads(int frames)
{
    script().overstatedFrames = frames;
}

int ZORV_StandInCountCalls(const char* function)
{
    return script().countCalls(function);
}

int ZORV_StandInCountHandles(ZORV_StandInHandles kind)
{
    switch (kind) {
    case ZORV_StandInHandles::drives:
        return handles().count<Drive>();
    case ZORV_StandInHandles::discs:
        return handles().count<Disc>();
    case ZORV_StandInHandles::cursors:
        return handles().count<FolderCursor>();
    case ZORV_StandInHandles::streams:
        return handles().count<TrackStream>();
    case ZORV_StandInHandles::all:
        break;
    }
    // Also the answer for a kind that has no case above.
    return handles().count<Drive, Disc, FolderCursor, TrackStream>();
}

double ZORV_StandInGetReadSpeed()
{
    return script().readSpeed;
}

void ZORV_StandInReset()
{
    script().reset();
    // Without this, the refresh would return early on an unchanged text. Loading replaces the
    // Medium of each listed drive, so discs opened there before report noDisc, while handles to
    // the drives go on working.
    drives().invalidate();
    // A list that does not load is reported by the next ZORV_EnumerateDrives, which tries again.
    guarded([] { drives().refresh(); });
}
