#pragma once

#include "windows/shell/TaskMemory.h"

#include <cstddef>
#include <span>

#include <shtypes.h>

namespace orlo::win32 {

/// Whole items of an item-id list, size fields included, without the terminator.
using ItemBytes = std::span<const std::byte>;

/// The field that leads each item, and alone ends a list.
using ItemSize = decltype(SHITEMID::cb);

/// The one item that `item` points to.
ItemBytes bytesOfItem(const ITEMIDLIST* item);
/// All items; none for a null list.
ItemBytes bytesOfList(const ITEMIDLIST* list);

/// A list cut before its last item. Both halves are empty for a list without items.
struct SplitItems {
    ItemBytes parent;
    ItemBytes last;
};

SplitItems splitAtLastItem(const ITEMIDLIST* list);

/// A new list of the items of `head` and then those of `tail`. Throws CError when there is no memory for it.
TaskMemory<ITEMIDLIST> makeItemIDList(ItemBytes head, ItemBytes tail = {});

} // namespace orlo::win32
