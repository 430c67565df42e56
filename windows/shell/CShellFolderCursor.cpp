#include "windows/shell/CShellFolderCursor.h"

#include "core/errors/CURITypeNotSupportedError.h"
#include "windows/shell/ItemBytes.h"
#include "windows/shell/ShellNamespace.h"

#include <algorithm>

#include <shlobj.h>

namespace orlo::win32 {
namespace {

P<CShellFolder> openFolder(const IURI& uri)
{
    const P<CItemIDList> list = itemIDListFromURI(uri);
    if (!list)
        throw CURITypeNotSupportedError(&uri);
    return newObject<CShellFolder>(*list);
}

ComPtr<IEnumIDList> tryEnumerate(const CShellFolder& folder)
{
    try {
        return folder.enumObjects(nullptr, SHCONTF_FOLDERS | SHCONTF_NONFOLDERS | SHCONTF_INCLUDEHIDDEN);
    } catch (const CException&) {
        return {};
    }
}

void moveToFront(std::deque<P<CItemIDList>>& items, int csidl)
{
    const P<CItemIDList> special = getSpecialFolderItemIDList(csidl);
    if (!special)
        return;
    const ItemBytes wanted = bytesOfList(special->getItemIDList());
    const auto found = std::ranges::find_if(items, [&](const P<CItemIDList>& item) {
        return std::ranges::equal(bytesOfList(item->getItemIDList()), wanted);
    });
    if (found != items.end())
        std::rotate(items.begin(), found, std::next(found));
}

} // namespace

CShellFolderCursor::CShellFolderCursor(const IURI& folder)
    : m_folder(openFolder(folder))
    , m_enumerator(tryEnumerate(*m_folder))
{
}

bool CShellFolderCursor::next()
{
    if (m_enumerator)
        collectItems();
    while (!m_pendingItems.empty()) {
        const P<CItemIDList> item = std::move(m_pendingItems.front());
        m_pendingItems.pop_front();
        if (init(m_folder, *item))
            return true;
    }
    return false;
}

P<IFileObjectCursor> CShellFolderCursor::createChildCursor() const
{
    return newObject<CShellFolderCursor>(currentURI());
}

void CShellFolderCursor::collectItems()
{
    for (ITEMIDLIST* item = nullptr; m_enumerator->Next(1, &item, nullptr) == S_OK;)
        m_pendingItems.push_back(newObject<CItemIDList>(TaskMemory<ITEMIDLIST>(item)));
    m_enumerator.reset();
    moveToFront(m_pendingItems, CSIDL_NETWORK);
    moveToFront(m_pendingItems, CSIDL_DRIVES);
}

} // namespace orlo::win32
