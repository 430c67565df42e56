#pragma once

/// The stand-in zorv2.dll: how its drives are described, and the extra exports through which tests steer it.
///
/// The environment variable ZORV_DRIVES lists the drives, separated by '|'. A drive is its path, followed by what it
/// holds, each item after a '*'. Neither character can be part of a Windows path, so nothing is ever quoted.
///
///     Q:|R:*cue=C:\discs\album.cue|S:*data=C:\files*title=BACKUP|T:*blank*medium=6
///
///     cue=SHEET     audio tracks: a CUE sheet with one BINARY file of 2352-byte sectors
///     data=FOLDER   a data part that shows this folder; together with cue=, a mixed-mode disc
///     blank         a blank disc
///     title=TEXT    the title of the data part
///     medium=CODE   the medium type; without it a blank disc is a CD-R and any other a CD-ROM
///     virtual       the disc calls itself virtual, and its entries name the files behind them
///
/// A drive without items is empty. ZORV_EnumerateDrives reads the variable and fails, with a text that says why, on a
/// bad list, sheet or image. Drives keep their state for as long as the variable keeps its text.
///
/// The audio tracks of a sheet are the disc's segments, counted from 0; a data track is none. Each runs from its
/// INDEX 01 to the next track's. A seek before the start or beyond the end of a track fails. Once a disc has left its
/// drive, whatever would read it fails. All functions may be called from any thread, one thread to a stream or cursor.

#include "discaccess/zorv2.h"

/// What ZORV_GetLastError answers.
enum class ZORV_StandInError : int {
    none,
    invalidHandle,
    invalidArgument,
    invalidState,
    noDisc,
    noSuchTrack,
    noSuchEntry,
    badDriveList,
    badSheet,
    badImage,
    readFailed,
    injected, ///< Asked for with ZORV_StandInFail. Its text is "Injected failure".
    internal,
};

enum class ZORV_StandInHandles : int { all, drives, discs, cursors, streams };

/// A count for ZORV_StandInFail that never runs out.
inline constexpr int ZORV_STANDIN_ALWAYS = -1;

extern "C" {

/// Puts a disc into a drive ("R:"), in place of what it held. `items` are as in ZORV_DRIVES: "cue=C:\a.cue*virtual".
ZORV_API ZORV_BOOL ZORV_StandInInsert(const wchar_t* drive, const wchar_t* items);
ZORV_API ZORV_BOOL ZORV_StandInEject(const wchar_t* drive);

/// Lets the next `skip` calls of a function ("ZORV_PCMAudioStreamRead") pass and the `count` calls after them fail:
/// they answer 0 or null. A handle that is being given back is gone even so.
ZORV_API void ZORV_StandInFail(const char* function, int skip, int count);
/// Makes every call of a function take this much longer. Other threads' calls go on meanwhile.
ZORV_API void ZORV_StandInDelay(const char* function, int milliseconds);
/// Makes every read claim this many frames more than it delivered.
ZORV_API void ZORV_StandInOverstateReads(int frames);

/// How often a function was entered since the last reset; null counts all but the two that report errors.
ZORV_API int ZORV_StandInCountCalls(const char* function);
/// The handles that were not given back yet. The library's own is not counted.
ZORV_API int ZORV_StandInCountHandles(ZORV_StandInHandles kind);
/// The speed last set on any stream; 0.0 if none was since the last reset.
ZORV_API double ZORV_StandInGetReadSpeed();

/// Forgets failures, delays and counts of calls, and gives each drive again what ZORV_DRIVES says. Handles stay.
ZORV_API void ZORV_StandInReset();

} // extern "C"
