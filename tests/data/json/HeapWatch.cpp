/*
 * Replaces the program's global operator new and delete, so that allocations made while a
 * HeapWatch exists are counted and sized. The state lives in file-level variables shared by all
 * threads and guarded by a spin lock. The table is a fixed array, since a growing container would
 * call operator new from within operator new.
 */
#include "tests/data/json/HeapWatch.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>

namespace orlo {
namespace {

struct Allocation {
    const void* address;
    std::size_t size;
};

/// An open table of the allocations made under the watch, by address. A slot once used and then given back keeps a
/// mark, so that the addresses behind it are still found.
constexpr std::size_t kSlots = std::size_t{1} << 16;
// At most 32768 of the 65536 slots are ever used, so a probe always meets an empty slot and ends.
constexpr std::size_t kMostUsed = kSlots / 2;
// Only the address of this constant matters: it marks a given-back slot and can equal no
// allocation.
const char kGivenBack = 0;

std::array<Allocation, kSlots> g_table{};
std::size_t g_used = 0;
bool g_isComplete = true;
HeapWatch::Held g_held;
std::atomic<bool> g_isWatching = false;
std::atomic_flag g_lock = ATOMIC_FLAG_INIT;

class Lock {
public:
    Lock()
    {
        while (g_lock.test_and_set(std::memory_order_acquire)) {
        }
    }
    Lock(const Lock&) = delete;
    Lock& operator=(const Lock&) = delete;
    ~Lock() { g_lock.clear(std::memory_order_release); }
};

std::size_t slotOf(const void* address)
{
    constexpr std::uint64_t kMultiplier = 0x9E37'79B9'7F4A'7C15;
    // The shift leaves the upper 24 bits of the 64-bit product, and the remainder keeps the lower
    // 16 of those as the slot.
    return static_cast<std::size_t>((reinterpret_cast<std::uintptr_t>(address) * kMultiplier) >> 40) % kSlots;
}

void record(const void* address, std::size_t size)
{
    const Lock lock;
    if (g_used == kMostUsed) {
        g_isComplete = false;
        return;
    }
    std::size_t slot = slotOf(address);
    while (g_table[slot].address && g_table[slot].address != &kGivenBack)
        slot = (slot + 1) % kSlots;
    // Reusing a marked slot does not count again, so `g_used` is the number of slots ever used,
    // not of live allocations.
    if (!g_table[slot].address)
        ++g_used;
    g_table[slot] = {address, size};
    ++g_held.count;
    g_held.bytes += size;
}

void forget(const void* address)
{
    const Lock lock;
    // Memory made before the watch began is not in the table; the probe then ends at an empty slot
    // and the totals stay as they are.
    for (std::size_t slot = slotOf(address); g_table[slot].address; slot = (slot + 1) % kSlots) {
        if (g_table[slot].address == address) {
            --g_held.count;
            g_held.bytes -= g_table[slot].size;
            g_table[slot].address = &kGivenBack;
            return;
        }
    }
}

} // namespace

HeapWatch::HeapWatch()
{
    const Lock lock;
    g_table.fill({});
    g_used = 0;
    g_isComplete = true;
    g_held = {};
    g_isWatching = true;
}

HeapWatch::~HeapWatch()
{
    g_isWatching = false;
}

HeapWatch::Held HeapWatch::held() const
{
    const Lock lock;
    return g_held;
}

bool HeapWatch::isComplete() const
{
    const Lock lock;
    return g_isComplete;
}

} // namespace orlo

void* operator new(std::size_t size)
{
    // `malloc(0)` may return null, which would look like a failure, so one byte is asked for. The
    // watch still records size 0.
    void* const memory = std::malloc(size > 0 ? size : 1);
    if (!memory)
        throw std::bad_alloc();
    if (orlo::g_isWatching)
        orlo::record(memory, size);
    return memory;
}

void operator delete(void* memory) noexcept
{
    // Forgetting must come before freeing. Once freed, the address can be handed to another thread
    // and recorded anew, and this call would then strike out the wrong entry.
    if (memory && orlo::g_isWatching)
        orlo::forget(memory);
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept
{
    operator delete(memory);
}

// The other forms take the same way, so that every form of delete meets memory of its own kind.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    try {
        return operator new(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

void* operator new[](std::size_t size)
{
    return operator new(size);
}

void* operator new[](std::size_t size, const std::nothrow_t& nothrow) noexcept
{
    return operator new(size, nothrow);
}

void operator delete(void* memory, const std::nothrow_t&) noexcept
{
    operator delete(memory);
}

void operator delete[](void* memory) noexcept
{
    operator delete(memory);
}

void operator delete[](void* memory, std::size_t) noexcept
{
    operator delete(memory);
}

void operator delete[](void* memory, const std::nothrow_t&) noexcept
{
    operator delete(memory);
}
