#include "windows/shell/CItemIDList.h"

#include "windows/shell/ItemBytes.h"

namespace orlo::win32 {
namespace {

const ITEMIDLIST* unlessTerminator(const ITEMIDLIST* item)
{
    return item && item->mkid.cb != 0 ? item : nullptr;
}

P<CItemIDList> listOf(ItemBytes items)
{
    return newObject<CItemIDList>(makeItemIDList(items));
}

} // namespace

CItemIDList::CItemIDList(const CItemIDList& other)
    : CItemIDList(other.getItemIDList(), true)
{
}

CItemIDList::CItemIDList(const ITEMIDLIST* list, bool copy)
{
    if (copy)
        assignCopy(list);
    else
        m_list.reset(const_cast<ITEMIDLIST*>(list));
}

CItemIDList::CItemIDList(TaskMemory<ITEMIDLIST> list)
    : m_list(std::move(list))
{
}

CItemIDList& CItemIDList::operator=(const CItemIDList& other)
{
    assignCopy(other.getItemIDList());
    return *this;
}

void CItemIDList::assignCopy(const ITEMIDLIST* list)
{
    m_list = list ? makeItemIDList(bytesOfList(list)) : nullptr;
}

void CItemIDList::appendItem(const ITEMIDLIST* item)
{
    m_list = makeItemIDList(bytesOfList(m_list.get()), bytesOfItem(item));
}

void CItemIDList::appendList(const CItemIDList& other)
{
    m_list = makeItemIDList(bytesOfList(m_list.get()), bytesOfList(other.getItemIDList()));
}

bool CItemIDList::removeLastItem()
{
    if (!getFirstItem())
        return false;
    m_list = makeItemIDList(splitAtLastItem(m_list.get()).parent);
    return true;
}

void CItemIDList::split(P<CItemIDList>& parent, P<CItemIDList>& last) const
{
    const SplitItems items = splitAtLastItem(m_list.get());
    // Both are made first, since either result may be what holds this object.
    P<CItemIDList> newParent = items.last.empty() ? nullptr : listOf(items.parent);
    P<CItemIDList> newLast = items.last.empty() ? newObject<CItemIDList>(*this) : listOf(items.last);
    parent = std::move(newParent);
    last = std::move(newLast);
}

const ITEMIDLIST* CItemIDList::getFirstItem() const
{
    return unlessTerminator(m_list.get());
}

const ITEMIDLIST* CItemIDList::getNextItem(const ITEMIDLIST* item)
{
    const ItemBytes bytes = bytesOfItem(item);
    return unlessTerminator(reinterpret_cast<const ITEMIDLIST*>(bytes.data() + bytes.size()));
}

bool CItemIDList::isDesktop() const
{
    return m_list && !getFirstItem();
}

} // namespace orlo::win32
