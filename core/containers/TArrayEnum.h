#pragma once

#include "core/containers/Direction.h"
#include "core/containers/IConstEnum.h"
#include "core/containers/TCleaningSimpleArray.h"
#include "core/errors/CEndOfEnumError.h"

namespace orlo {

/// Enumerates the storage of an array as it is at each step, and keeps it alive.
template <class Enum, class Item>
class TArrayEnum : public CObject, public virtual Enum {
public:
    TArrayEnum(PC<TCleaningSimpleArray<P<Item>>> storage, Direction direction)
        : m_storage(std::move(storage))
        , m_direction(direction)
        , m_position(firstPosition())
    {
    }

    bool hasNext() const override { return m_position >= 0 && m_position < m_storage->getCount(); }
    std::uint32_t getCount() const override { return static_cast<std::uint32_t>(m_storage->getCount()); }
    PC<IBase> next() override { return take(); }
    void reset() override { m_position = firstPosition(); }

protected:
    P<Item> take()
    {
        if (!hasNext())
            throw CEndOfEnumError(this);
        return m_storage->get(m_direction == Direction::firstToLast ? m_position++ : m_position--);
    }

private:
    int firstPosition() const { return m_direction == Direction::firstToLast ? 0 : m_storage->getCount() - 1; }

    PC<TCleaningSimpleArray<P<Item>>> m_storage;
    Direction m_direction;
    int m_position;
};

} // namespace orlo
