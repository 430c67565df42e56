/*
 * Wraps a library cursor over one folder. next() moves that cursor and then takes a fresh snapshot
 * of the entry, from which questions about the entry are answered. createChildCursor works on the
 * library's cursor instead, so it depends on where that one stands.
 */
#include "discaccess/filesystem/objects/CDataDiscFileObjectCursor.h"

#include "discaccess/CZORVPPException.h"
#include "discaccess/DiscURIs.h"
#include "discaccess/filesystem/objects/CDataDiscFileObject.h"
#include "windows/support/WideText.h"

namespace zorvpp {
namespace {

UniqueHandle openFolder(const IDisc& disc, const IURI& folder)
{
    // Owns the converted text, so it must live until the library call below has returned.
    const orlo::win32::WideText path(discRelativePath(disc, folder));
    UniqueHandle cursor(ZORV_DiscDataCreateCursorW(disc.getHandle(), path.get()));
    if (!cursor)
        throw CZORVPPException(L"Could not create file object from uri");
    return cursor;
}

} // namespace

// The folder is opened before the other constructor runs, so a failure throws before any member is
// set up.
CDataDiscFileObjectCursor::CDataDiscFileObjectCursor(const PC<IDisc>& disc, const IURI& folder)
    : CDataDiscFileObjectCursor(disc, openFolder(*disc, folder))
{
}

CDataDiscFileObjectCursor::CDataDiscFileObjectCursor(PC<IDisc> disc, UniqueHandle cursor)
    : m_disc(std::move(disc))
    , m_cursor(std::move(cursor))
{
}

bool CDataDiscFileObjectCursor::next()
{
    if (!isTrue(ZORV_DataCursorNext(m_cursor.get())))
        return false;
    // Made only after a successful move; a failed one leaves the previous snapshot in place.
    m_entry = newObject<CDataDiscFileObject>(m_disc, m_cursor.get());
    return true;
}

P<orlo::IFileObjectCursor> CDataDiscFileObjectCursor::createChildCursor() const
{
    UniqueHandle child(ZORV_DataCursorCreateSubCursor(m_cursor.get()));
    if (!child)
        throwLastError();
    return newObject<CDataDiscFileObjectCursor>(m_disc, std::move(child));
}

bool CDataDiscFileObjectCursor::reset()
{
    return isTrue(ZORV_DataCursorReset(m_cursor.get()));
}

zorvpp::IFileObject& CDataDiscFileObjectCursor::entry() const
{
    // Null until next() has succeeded for the first time.
    if (!m_entry)
        throwNoEntry();
    return *m_entry;
}

} // namespace zorvpp
