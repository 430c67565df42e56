#include "windows/shell/ItemBytes.h"

#include "core/errors/CError.h"

#include <algorithm>

namespace orlo::win32 {
namespace {

/// More than the fixed part of any kind of item that the shell knows, the terminator included.
constexpr std::size_t kTrailingZeros = 64;

const std::byte* addressOf(const ITEMIDLIST* item)
{
    return reinterpret_cast<const std::byte*>(item);
}

} // namespace

ItemBytes bytesOfItem(const ITEMIDLIST* item)
{
    return {addressOf(item), item->mkid.cb};
}

ItemBytes bytesOfList(const ITEMIDLIST* list)
{
    const auto [parent, last] = splitAtLastItem(list);
    return {addressOf(list), parent.size() + last.size()};
}

SplitItems splitAtLastItem(const ITEMIDLIST* list)
{
    SplitItems split;
    for (const ITEMIDLIST* item = list; item && item->mkid.cb != 0;) {
        split = {{addressOf(list), addressOf(item)}, bytesOfItem(item)};
        item = reinterpret_cast<const ITEMIDLIST*>(addressOf(item) + item->mkid.cb);
    }
    return split;
}

TaskMemory<ITEMIDLIST> makeItemIDList(ItemBytes head, ItemBytes tail)
{
    // The terminator is followed by zeros, so that the shell, reading an item that is too short as what its kind holds
    // (a class id, a drive's name), reads them and stays inside the block.
    void* block = CoTaskMemAlloc(head.size() + tail.size() + kTrailingZeros);
    if (!block)
        throw CError(L"could not allocate memory");
    std::byte* end = std::ranges::copy(head, static_cast<std::byte*>(block)).out;
    end = std::ranges::copy(tail, end).out;
    std::fill_n(end, kTrailingZeros, std::byte{});
    return TaskMemory<ITEMIDLIST>(static_cast<ITEMIDLIST*>(block));
}

} // namespace orlo::win32
