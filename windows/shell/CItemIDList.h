#pragma once

#include "core/object/CObject.h"
#include "core/object/P.h"
#include "windows/shell/TaskMemory.h"

#include <shtypes.h>

namespace orlo::win32 {

/// Owns an item-id list: a run of items, each led by its 16-bit size and ended by a size of 0. The empty list stands
/// for the desktop; an object may also hold no list at all. When memory runs out, an operation throws CError and
/// leaves the list as it was.
class CItemIDList final : public CObject {
public:
    /// Holds no list.
    CItemIDList() = default;
    CItemIDList(const CItemIDList& other);
    /// Copies `list`, or with `copy` false adopts it, in which case it must come from the COM task allocator.
    CItemIDList(const ITEMIDLIST* list, bool copy);
    explicit CItemIDList(TaskMemory<ITEMIDLIST> list);

    CItemIDList& operator=(const CItemIDList& other);

    /// Replaces the list by a copy of `list`; null leaves no list.
    void assignCopy(const ITEMIDLIST* list);
    /// Appends the one item that `item` points to, whatever follows it.
    void appendItem(const ITEMIDLIST* item);
    void appendList(const CItemIDList& other);
    /// False, with nothing changed, when there is no item.
    bool removeLastItem();
    /// Gives all items but the last and the last alone. Without an item `parent` is null and `last` is a copy.
    void split(P<CItemIDList>& parent, P<CItemIDList>& last) const;

    /// Null when there is no item.
    const ITEMIDLIST* getFirstItem() const;
    /// Null after the last item.
    static const ITEMIDLIST* getNextItem(const ITEMIDLIST* item);

    /// Whether the list is there and empty.
    bool isDesktop() const;
    bool isNull() const { return !m_list; }
    /// Stays owned by this object and is valid until the next change.
    const ITEMIDLIST* getItemIDList() const { return m_list.get(); }

private:
    TaskMemory<ITEMIDLIST> m_list;
};

} // namespace orlo::win32
