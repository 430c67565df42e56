#include "core/containers/CArray.h"

namespace orlo {

class CArray::CEnum final : public TArrayEnum<IEnum, IBase> {
public:
    using TArrayEnum::TArrayEnum;

    P<IBase> nextMutable() override { return take(); }
};

CArray::CArray(int growthStep)
    : TArray(growthStep)
{
}

void CArray::removeAll(const IArray& items)
{
    for (int i = items.getCount() - 1; i >= 0; --i)
        remove(items.getAt(i));
}

P<IEnum> CArray::getEnum() const
{
    return enumerate<CEnum>(Direction::firstToLast);
}

P<IEnum> CArray::getReverseEnum() const
{
    return enumerate<CEnum>(Direction::lastToFirst);
}

P<IConstEnum> CArray::getReverseConstEnum() const
{
    return enumerate<CConstEnum>(Direction::lastToFirst);
}

P<IArray> createArray(int growthStep)
{
    return newObject<CArray>(growthStep);
}

} // namespace orlo
