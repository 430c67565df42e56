/*
 * Walks a folder search entry by entry, with show making each found entry the one this object
 * describes. The search starts in the constructor, so the first entry is known before next is
 * called.
 */
#include "windows/files/CFileSystemFolderCursor.h"

#include "core/errors/CError.h"
#include "core/errors/CInvalidArgError.h"
#include "core/runtime/Localize.h"
#include "data/filesystem/EntryURIs.h"
#include "windows/files/LocalPath.h"
#include "windows/support/WideText.h"

#include <utility>

namespace orlo::win32 {
namespace {

/// A pattern matches names in the folder, and may lead to no other.
std::wstring namePatternOf(const String& pattern)
{
    const WideText wide(pattern);
    const std::wstring_view text = wide.view();
    if (text.empty())
        return L"*";
    // Lets *.txt through but throws for sub\* and also for a..b, as two dots in a row are refused
    // anywhere.
    if (text.find_first_of(kSeparators) != std::wstring_view::npos || text.find(L"..") != std::wstring_view::npos)
        throw CInvalidArgError(L"pattern", L"CFileSystemFolderCursor", nullptr);
    return std::wstring(text);
}

} // namespace

CFileSystemFolderCursor::CFileSystemFolderCursor(const IURI& folder, const String& pattern)
    : m_folder(folder.clone())
    , m_search(entryPathOf(folder), namePatternOf(pattern))
{
    show(m_search.entry());
}

P<IURI> CFileSystemFolderCursor::getURI() const
{
    return childURI(*m_folder, isFolder() ? getName() + L"/" : getName());
}

bool CFileSystemFolderCursor::next()
{
    // The first call only clears the flag, as the constructor already fetched the first entry:
    // with two entries the calls give true, true, false.
    if (!std::exchange(m_isBeforeFirst, false)) {
        m_search.advance();
        show(m_search.entry());
    }
    return m_search.hasEntry();
}

P<IFileObjectCursor> CFileSystemFolderCursor::createChildCursor() const
{
    if (!isContainer())
        throw CError(localize("orlo.win32.CFileSystemFolderCursor.notAFolder", "The file object is not a folder."));
    // The null pattern makes the child list every entry, whatever pattern this cursor has.
    return newObject<CFileSystemFolderCursor>(*getURI(), null);
}

} // namespace orlo::win32
