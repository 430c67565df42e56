// The process-wide store behind FilterBank::forRates. Computing a bank takes longer than the rest of opening a track,
// and the banks of a process are few: a host asks for one or two output formats.

#include "core/object/CObject.h"
#include "core/runtime/CGlobalObjFactory.h"
#include "core/runtime/Mutex.h"
#include "lumo2_plugins/audio/FilterBank.h"

#include <map>
#include <utility>

namespace lumo2::samplerateconverter {
namespace {

class CSharedFilterBanks final : public orlo::CObject {
public:
    std::shared_ptr<const FilterBank> get(int sourceRate, int targetRate)
    {
        // Under the lock, so that sources that open at once compute a bank once.
        const orlo::CMutexLock lock(m_mutex);
        std::shared_ptr<const FilterBank>& bank = m_banks[{sourceRate, targetRate}];
        if (!bank)
            bank = std::make_shared<const FilterBank>(sourceRate, targetRate);
        return bank;
    }

private:
    orlo::Mutex m_mutex;
    std::map<std::pair<int, int>, std::shared_ptr<const FilterBank>> m_banks;
};

orlo::P<CSharedFilterBanks> createSharedFilterBanks()
{
    return orlo::newObject<CSharedFilterBanks>();
}

} // namespace

std::shared_ptr<const FilterBank> FilterBank::forRates(int sourceRate, int targetRate)
{
    return orlo::globalObject<createSharedFilterBanks>()->get(sourceRate, targetRate);
}

} // namespace lumo2::samplerateconverter
