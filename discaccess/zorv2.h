#pragma once

/// The C interface of zorv2.dll, the library through which drives, discs and tracks are reached.
///
/// A ZORV_BOOL means "yes" or "done" only when it equals ZORV_TRUE, and a handle of 0 is a failure. After a failure
/// ZORV_GetLastError tells the calling thread why. Texts and lists belong to the library: copy them at once.

#include <cstdint>

#ifndef ZORV_API
#define ZORV_API __declspec(dllimport)
#endif

using ZORV_HANDLE = std::uint32_t;
using ZORV_BOOL = int;

inline constexpr ZORV_BOOL ZORV_TRUE = 1;

/// The version of this interface, for ZORV_Initialize.
inline constexpr int ZORV_VERSION = 11;

extern "C" {

// The library

/// Returns the library's handle, which is never given back.
ZORV_API ZORV_HANDLE ZORV_Initialize(int version, int flags);
ZORV_API int ZORV_GetLastError();
ZORV_API const wchar_t* ZORV_GetErrorMessageW(int code);
/// Gives back a drive, a disc or a data cursor. Streams end with ZORV_PCMAudioStreamClose.
ZORV_API ZORV_BOOL ZORV_Release(ZORV_HANDLE handle);
ZORV_API ZORV_BOOL ZORV_EnumerateDrives(ZORV_HANDLE library);
ZORV_API int ZORV_GetDriveCount(ZORV_HANDLE library);
ZORV_API ZORV_HANDLE ZORV_OpenDrive(ZORV_HANDLE library, int index);

// Drives

ZORV_API const wchar_t* ZORV_DriveGetNameW(ZORV_HANDLE drive);
/// The drive's letter and colon, without a backslash.
ZORV_API const wchar_t* ZORV_DriveGetPathW(ZORV_HANDLE drive);
ZORV_API const wchar_t* ZORV_DriveGetRevisionW(ZORV_HANDLE drive);
ZORV_API const wchar_t* ZORV_DriveGetDriverDescriptionW(ZORV_HANDLE drive);
ZORV_API ZORV_BOOL ZORV_DriveCheckDisc(ZORV_HANDLE drive, int timeoutMs, int flags);
ZORV_API ZORV_HANDLE ZORV_DriveOpenDisc(ZORV_HANDLE drive);
ZORV_API ZORV_BOOL ZORV_DriveOpenTray(ZORV_HANDLE drive);
ZORV_API ZORV_BOOL ZORV_DriveCloseTray(ZORV_HANDLE drive);
/// Returns a list that ends with 0.0, or null.
ZORV_API const double* ZORV_DriveGetReadSpeedList(ZORV_HANDLE drive, int mediumType, int flags);

// Discs. Audio tracks, or segments, count from 0; a block is 1/75 of a second.

ZORV_API ZORV_BOOL ZORV_DiscIsEmpty(ZORV_HANDLE disc);
ZORV_API ZORV_BOOL ZORV_DiscIsWritable(ZORV_HANDLE disc);
ZORV_API ZORV_BOOL ZORV_DiscIsErasable(ZORV_HANDLE disc);
ZORV_API ZORV_BOOL ZORV_DiscIsVirtual(ZORV_HANDLE disc);
ZORV_API ZORV_BOOL ZORV_DiscHasDataComponent(ZORV_HANDLE disc);
ZORV_API ZORV_BOOL ZORV_DiscHasAudioComponent(ZORV_HANDLE disc);
ZORV_API std::uint64_t ZORV_DiscGetCapacityBytes(ZORV_HANDLE disc);
ZORV_API double ZORV_DiscGetFreeSpaceFraction(ZORV_HANDLE disc);
ZORV_API int ZORV_DiscGetMediumType(ZORV_HANDLE disc);
ZORV_API const wchar_t* ZORV_DiscDataGetTitleW(ZORV_HANDLE disc);
ZORV_API int ZORV_DiscAudioGetSegmentCount(ZORV_HANDLE disc);
ZORV_API int ZORV_DiscGetTrackStartBlocks(ZORV_HANDLE disc, int track);
ZORV_API int ZORV_DiscGetTrackLengthBlocks(ZORV_HANDLE disc, int track);
ZORV_API int ZORV_DiscGetTrackPregap(ZORV_HANDLE disc, int track);
/// Returns a cursor before the first entry of a folder, whose path starts at the disc's root.
ZORV_API ZORV_HANDLE ZORV_DiscDataCreateCursorW(ZORV_HANDLE disc, const wchar_t* path);
ZORV_API ZORV_HANDLE ZORV_DiscAudioCreatePCMAudioStreamFromSegment(ZORV_HANDLE disc, int segment, int flags);

// Data cursors. Times count hundredths of a microsecond since 1900-01-01 00:00 UTC.

ZORV_API ZORV_BOOL ZORV_DataCursorNext(ZORV_HANDLE cursor);
ZORV_API ZORV_BOOL ZORV_DataCursorReset(ZORV_HANDLE cursor);
ZORV_API ZORV_HANDLE ZORV_DataCursorCreateSubCursor(ZORV_HANDLE cursor);
ZORV_API ZORV_BOOL ZORV_DataCursorIsFolder(ZORV_HANDLE cursor);
ZORV_API ZORV_BOOL ZORV_DataCursorIsFile(ZORV_HANDLE cursor);
ZORV_API const wchar_t* ZORV_DataCursorGetNameW(ZORV_HANDLE cursor);
ZORV_API std::uint64_t ZORV_DataCursorGetSize(ZORV_HANDLE cursor);
ZORV_API std::int64_t ZORV_DataCursorGetCreatedTime(ZORV_HANDLE cursor);
ZORV_API std::int64_t ZORV_DataCursorGetLastModifiedTime(ZORV_HANDLE cursor);
ZORV_API std::int64_t ZORV_DataCursorGetLastAccessedTime(ZORV_HANDLE cursor);
/// The entry's path relative to the disc's root.
ZORV_API const wchar_t* ZORV_DataCursorGetDiscPathW(ZORV_HANDLE cursor);
/// The URI of the file that an entry of a virtual disc stands for.
ZORV_API const wchar_t* ZORV_DataCursorGetFileSourceURIW(ZORV_HANDLE cursor);

// PCM streams of interleaved signed 16-bit samples. Positions count frames. A stream is prepared, opened, read,
// unprepared and closed, in this order.

ZORV_API ZORV_BOOL ZORV_PCMAudioStreamSetReadSpeed(ZORV_HANDLE stream, double speed, int flags);
ZORV_API ZORV_BOOL ZORV_PCMAudioStreamPrepare(ZORV_HANDLE stream);
ZORV_API ZORV_BOOL ZORV_PCMAudioStreamOpen(ZORV_HANDLE stream);
ZORV_API int ZORV_PCMAudioStreamGetSampleRate(ZORV_HANDLE stream);
ZORV_API int ZORV_PCMAudioStreamGetChannels(ZORV_HANDLE stream);
ZORV_API double ZORV_PCMAudioStreamGetApproximateLengthSeconds(ZORV_HANDLE stream);
ZORV_API ZORV_BOOL ZORV_PCMAudioStreamRead(ZORV_HANDLE stream, void* buffer, int frames, int* framesRead);
ZORV_API std::int64_t ZORV_PCMAudioStreamGetPositionSamples(ZORV_HANDLE stream);
ZORV_API ZORV_BOOL ZORV_PCMAudioStreamSeekSamples(ZORV_HANDLE stream, std::int64_t frame);
ZORV_API ZORV_BOOL ZORV_PCMAudioStreamIsEndOfStream(ZORV_HANDLE stream);
ZORV_API ZORV_BOOL ZORV_PCMAudioStreamUnprepare(ZORV_HANDLE stream);
/// Ends a stream in any state and gives back its handle.
ZORV_API ZORV_BOOL ZORV_PCMAudioStreamClose(ZORV_HANDLE stream);

} // extern "C"
