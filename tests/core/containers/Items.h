#pragma once

#include "core/containers/Enumeration.h"
#include "core/containers/IArray.h"
#include "core/object/CObject.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace orlo {

/// An item that is known by a letter, and can act when it is destroyed.
class CLetter final : public CObject {
public:
    explicit CLetter(char name)
        : m_name(name)
    {
    }

    ~CLetter() override { m_onDestroyed(); }

    char name() const { return m_name; }
    void whenDestroyed(std::function<void()> action) { m_onDestroyed = std::move(action); }

private:
    char m_name;
    std::function<void()> m_onDestroyed = [] {};
};

/// Keeps one item for each letter, so that a text can stand for a list of items; "-" stands for null.
class Letters {
public:
    P<CLetter> operator[](char name)
    {
        if (name != '-' && !m_items[name])
            m_items[name] = newObject<CLetter>(name);
        return m_items[name];
    }

    P<IArray> array(std::string_view names)
    {
        P<IArray> items = createArray();
        for (const char name : names)
            items->add((*this)[name]);
        return items;
    }

private:
    std::map<char, P<CLetter>> m_items;
};

/// The letters of the remaining items.
inline std::string spell(const P<IConstEnum>& items)
{
    std::string names;
    for (const PC<CLetter>& item : itemsOf<const CLetter>(items))
        names += item ? item->name() : '-';
    return names;
}

/// Another enumerator's items, without their count.
class CUncountedEnum final : public CObject, public virtual IEnum {
public:
    explicit CUncountedEnum(P<IEnum> items)
        : m_items(std::move(items))
    {
    }

    bool hasNext() const override { return m_items->hasNext(); }
    std::uint32_t getCount() const override { return kUnknownCount; }
    PC<IBase> next() override { return m_items->next(); }
    void reset() override { m_items->reset(); }
    P<IBase> nextMutable() override { return m_items->nextMutable(); }

private:
    P<IEnum> m_items;
};

} // namespace orlo
