#pragma once

#include "core/object/CObject.h"
#include "core/runtime/Mutex.h"
#include "lumo2_plugins/audio/FilterBank.h"

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <utility>

namespace lumo2::samplerateconverter {

/// Filter banks by pair of rates. A bank lives while a resampler holds it, or while it is one of the few asked for
/// last, and is computed once while it lives. Only those who ask for a bank that is being computed wait for it. For any
/// thread.
class CFilterBankCache final : public orlo::CObject {
public:
    using Bank = std::shared_ptr<const FilterBank>;
    using Maker = std::function<Bank(int sourceRate, int targetRate)>;

    /// So many of the banks asked for last are kept when nothing else holds them: a host asks for one format or two.
    static constexpr std::size_t kKeptBanks = 2;

    /// `make` computes a bank; by default, FilterBank's constructor.
    explicit CFilterBankCache(Maker make = {});

    Bank get(int sourceRate, int targetRate);

private:
    using Rates = std::pair<int, int>;

    /// Where the bank of a pair of rates is computed, and found while it lives.
    struct Slot {
        orlo::Mutex mutex;                    ///< Held while the bank is computed.
        std::weak_ptr<const FilterBank> bank; ///< Guarded by the cache's mutex.
    };

    std::shared_ptr<Slot> findSlot(const Rates& rates);
    Bank findBank(const Slot& slot) const;
    /// Makes the bank the slot's, and the one asked for last.
    void keep(Slot& slot, const Bank& bank);

    const Maker m_make;
    orlo::Mutex m_mutex;
    std::map<Rates, std::shared_ptr<Slot>> m_slots;
    std::deque<Bank> m_kept; ///< The banks asked for last, the newest at the back.
};

} // namespace lumo2::samplerateconverter
