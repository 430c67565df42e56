#include "core/containers/CMultiEnum.h"

#include "core/containers/Enumeration.h"
#include "core/errors/CEndOfEnumError.h"
#include "core/errors/CInvalidArgError.h"
#include "core/errors/CInvalidObjectStateError.h"
#include "core/runtime/Localize.h"

namespace orlo {

namespace {

String lockedReason(const IEnum&)
{
    return localize("orlo.CMultiEnum.addLocked",
                    "No more sub enums can be added to a multi enum after one of its IEnum methods has been called.");
}

String lockedReason(const IConstEnum&)
{
    return localize(
        "orlo.CConstMultiEnum.addLocked",
        "No more sub enums can be added to a multi enum after one of its IConstEnum methods has been called.");
}

} // namespace

template <class Enum>
void TMultiEnum<Enum>::add(P<Enum> part)
{
    if (m_locked)
        throw CInvalidObjectStateError(lockedReason(*this), this);
    if (!part)
        throw CInvalidArgError(L"part", L"add", this);

    const std::uint32_t count = part->getCount();
    m_parts.push_back(std::move(part));
    const bool known = m_count != Enum::kUnknownCount && count != Enum::kUnknownCount;
    m_count = known ? m_count + count : Enum::kUnknownCount;
}

template <class Enum>
bool TMultiEnum<Enum>::hasNext() const
{
    m_locked = true;
    while (m_index < m_parts.size() && !m_parts[m_index]->hasNext())
        ++m_index;
    return m_index < m_parts.size();
}

template <class Enum>
std::uint32_t TMultiEnum<Enum>::getCount() const
{
    m_locked = true;
    return m_count;
}

template <class Enum>
PC<IBase> TMultiEnum<Enum>::next()
{
    return takeNext(currentPart());
}

template <class Enum>
void TMultiEnum<Enum>::reset()
{
    m_locked = true;
    m_index = 0;
    for (const P<Enum>& part : m_parts)
        part->reset();
}

template <class Enum>
Enum& TMultiEnum<Enum>::currentPart()
{
    if (!hasNext())
        throw CEndOfEnumError(this);
    return *m_parts[m_index];
}

template class TMultiEnum<IConstEnum>;
template class TMultiEnum<IEnum>;

} // namespace orlo
