#pragma once

#include "core/containers/TArray.h"

namespace orlo {

/// The array. Callers that need no more than its interface get one from createArray().
class CArray final : public TArray<IArray, IBase> {
public:
    /// A step below 1 means the default.
    explicit CArray(int growthStep = kDefaultGrowthStep);

    using TArray::addAll;
    using TArray::removeAll;

    void addAll(const IArray& items) override { insertAll(kEnd, items); }
    void removeAll(const IArray& items) override;
    P<IEnum> getEnum() const override;
    P<IEnum> getReverseEnum() const override;
    P<IConstEnum> getReverseConstEnum() const override;

private:
    class CEnum;
};

} // namespace orlo
