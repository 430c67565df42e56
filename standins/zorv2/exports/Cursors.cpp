/*
 * Exports that move a cursor through a folder and read the entry it stands on. Each hands a small
 * body to `callOn`, which first lets the test script step in, then looks up the FolderCursor
 * behind the handle. Exceptions end there as 0 or null. Each export passes its own `__func__`,
 * because the script knows functions by name.
 */
#include "standins/zorv2/exports/Call.h"

using namespace zorv2;

namespace {

// The member pointer picks the field, and its type becomes the result type, so a failure answers
// that type's zero.
template <class Field>
Field valueOf(const char* function, ZORV_HANDLE cursor, Field Entry::*field)
{
    return callOn<FolderCursor>(function, cursor, [&](const FolderCursor& self) { return self.entry().*field; });
}

// Answers a pointer into the entry's own string, not a copy, so the text lasts no longer than that
// string.
const wchar_t* textOf(const char* function, ZORV_HANDLE cursor, std::wstring Entry::*field)
{
    return callOn<FolderCursor>(function, cursor,
                                [&](const FolderCursor& self) { return (self.entry().*field).c_str(); });
}

} // namespace

ZORV_BOOL ZORV_DataCursorNext(ZORV_HANDLE cursor)
{
    return callOn<FolderCursor>(__func__, cursor, &FolderCursor::next);
}

ZORV_BOOL ZORV_DataCursorReset(ZORV_HANDLE cursor)
{
    return callOn<FolderCursor>(__func__, cursor, &FolderCursor::reset);
}

ZORV_HANDLE ZORV_DataCursorCreateSubCursor(ZORV_HANDLE cursor)
{
    return callOn<FolderCursor>(__func__, cursor, [](const FolderCursor& self) {
        // The new cursor gets a handle of its own, to be given back separately. The cursor it came
        // from does not move.
        return handles().add(std::make_shared<FolderCursor>(self.descend()));
    });
}

ZORV_BOOL ZORV_DataCursorIsFolder(ZORV_HANDLE cursor)
{
    return valueOf(__func__, cursor, &Entry::isFolder);
}

ZORV_BOOL ZORV_DataCursorIsFile(ZORV_HANDLE cursor)
{
    // The negation belongs inside the body. Applied to the result of `ZORV_DataCursorIsFolder`, it
    // would turn a failed call into TRUE.
    return callOn<FolderCursor>(__func__, cursor, [](const FolderCursor& self) { return !self.entry().isFolder; });
}

const wchar_t* ZORV_DataCursorGetNameW(ZORV_HANDLE cursor)
{
    return textOf(__func__, cursor, &Entry::name);
}

std::uint64_t ZORV_DataCursorGetSize(ZORV_HANDLE cursor)
{
    // 0 answers both an entry of size 0 and a failed call.
    return valueOf(__func__, cursor, &Entry::size);
}

std::int64_t ZORV_DataCursorGetCreatedTime(ZORV_HANDLE cursor)
{
    return valueOf(__func__, cursor, &Entry::created);
}

std::int64_t ZORV_DataCursorGetLastModifiedTime(ZORV_HANDLE cursor)
{
    return valueOf(__func__, cursor, &Entry::modified);
}

std::int64_t ZORV_DataCursorGetLastAccessedTime(ZORV_HANDLE cursor)
{
    return valueOf(__func__, cursor, &Entry::accessed);
}

const wchar_t* ZORV_DataCursorGetDiscPathW(ZORV_HANDLE cursor)
{
    return textOf(__func__, cursor, &Entry::discPath);
}

const wchar_t* ZORV_DataCursorGetFileSourceURIW(ZORV_HANDLE cursor)
{
    return textOf(__func__, cursor, &Entry::sourceUri);
}
