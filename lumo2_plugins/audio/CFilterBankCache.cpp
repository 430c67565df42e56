/*
 * Hands out one shared filter bank for each pair of rates. A request finds the slot of its rates,
 * then holds that slot's mutex while it looks for a living bank or computes one, and last records
 * the bank as the newest. The cache's mutex guards the map, the weak pointers and the kept list,
 * and is free during the computation. A thread may take it while holding a slot's mutex, but not
 * the other way round, or two threads could deadlock.
 */
#include "lumo2_plugins/audio/CFilterBankCache.h"

#include "core/runtime/CGlobalObjFactory.h"

#include <algorithm>

namespace lumo2::samplerateconverter {
namespace {

CFilterBankCache::Bank makeBank(int sourceRate, int targetRate)
{
    return std::make_shared<const FilterBank>(sourceRate, targetRate);
}

orlo::P<CFilterBankCache> createFilterBankCache()
{
    return orlo::newObject<CFilterBankCache>();
}

} // namespace

CFilterBankCache::CFilterBankCache(Maker make)
    : m_make(make ? std::move(make) : makeBank)
{
}

CFilterBankCache::Bank CFilterBankCache::get(int sourceRate, int targetRate)
{
    const std::shared_ptr<Slot> slot = findSlot({sourceRate, targetRate});
    const orlo::CMutexLock computing(slot->mutex);
    Bank bank = findBank(*slot);
    // If the maker throws, the slot stays without a bank, and the next caller tries again.
    if (!bank)
        bank = m_make(sourceRate, targetRate);
    keep(*slot, bank);
    return bank;
}

std::shared_ptr<CFilterBankCache::Slot> CFilterBankCache::findSlot(const Rates& rates)
{
    const orlo::CMutexLock lock(m_mutex);
    // A slot that nobody uses, and whose bank has gone, is forgotten.
    std::erase_if(m_slots, [](const auto& entry) {
        const auto& [slotRates, slot] = entry;
        // A count of 1 means that only the map holds the slot. It cannot rise meanwhile, because
        // slots are copied out of the map under this mutex.
        return slot.use_count() == 1 && slot->bank.expired();
    });
    std::shared_ptr<Slot>& slot = m_slots[rates];
    if (!slot)
        slot = std::make_shared<Slot>();
    return slot;
}

CFilterBankCache::Bank CFilterBankCache::findBank(const Slot& slot) const
{
    const orlo::CMutexLock lock(m_mutex);
    return slot.bank.lock();
}

void CFilterBankCache::keep(Slot& slot, const Bank& bank)
{
    // Declared before the lock, so that dropped banks are destroyed after the mutex is released.
    std::deque<Bank> dropped;
    const orlo::CMutexLock lock(m_mutex);
    slot.bank = bank;
    // A bank asked for again moves to the back: with A and B kept, asking for A and then C drops
    // B.
    std::erase(m_kept, bank);
    m_kept.push_back(bank);
    while (m_kept.size() > kKeptBanks) {
        dropped.push_back(std::move(m_kept.front()));
        m_kept.pop_front();
    }
}

std::shared_ptr<const FilterBank> FilterBank::forRates(int sourceRate, int targetRate)
{
    return orlo::globalObject<createFilterBankCache>()->get(sourceRate, targetRate);
}

} // namespace lumo2::samplerateconverter
