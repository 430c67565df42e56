#pragma once

#include "core/containers/IConstArray.h"
#include "core/containers/TArray.h"

namespace orlo {

/// The array of read-only objects. Callers that need no more than its interface get one from ConstArray.
class CConstArray final : public TArray<IConstArray, const IBase> {
public:
    CConstArray()
        : TArray(IArray::kDefaultGrowthStep)
    {
    }

    using TArray::insertAll;
    using TArray::insertAllBefore;

    void insertAll(int index, const IConstArray& items) override { insertArray(index, items); }

    void insertAllBefore(const IBase* existing, const IConstArray& items) override
    {
        insertAll(indexOf(existing), items);
    }
};

} // namespace orlo
