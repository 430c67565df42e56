#include "core/containers/CFrailArrayTemplateBase.h"

namespace orlo {

CFrailArrayTemplateBase::CFrailArrayTemplateBase()
    : m_entries(newObject<Entries>())
{
}

CFrailArrayTemplateBase::~CFrailArrayTemplateBase()
{
    // A walk may outlive the list, and has to end with it.
    clear();
}

bool CFrailArrayTemplateBase::remove(const IBase& listener)
{
    return m_entries->remove(&listener);
}

void CFrailArrayTemplateBase::clear()
{
    m_entries->clear();
}

void CFrailArrayTemplateBase::addEntry(PFrail<IBase> listener)
{
    m_entries->add({std::move(listener), m_nextSerial++});
}

CFrailArrayTemplateBase::Walk::Walk(const CFrailArrayTemplateBase& list, Direction direction)
    : m_entries(list.m_entries)
    , m_direction(direction)
    , m_endSerial(list.m_nextSerial)
{
}

const CFrailArrayTemplateBase::Entry* CFrailArrayTemplateBase::Walk::next()
{
    const std::span<const Entry> entries = m_entries->elements();
    const auto first = std::ranges::lower_bound(entries, m_firstSerial, {}, &Entry::serial);
    const auto end = std::ranges::lower_bound(entries, m_endSerial, {}, &Entry::serial);
    if (first == end)
        return nullptr;

    if (m_direction == Direction::firstToLast) {
        m_firstSerial = first->serial + 1;
        return &*first;
    }
    const Entry& last = *std::prev(end);
    m_endSerial = last.serial;
    return &last;
}

} // namespace orlo
