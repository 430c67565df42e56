/*
 * Looks a key up in the map first, then in the fallback, with one mutex around each access to
 * either.
 */
#include "core/runtime/CStringLocalizer.h"

namespace orlo {

void CStringLocalizer::clear()
{
    const CMutexLock lock(m_mutex);
    m_texts.clear();
}

void CStringLocalizer::setFallback(P<IStringLocalizer> fallback)
{
    const CMutexLock lock(m_mutex);
    m_fallback = std::move(fallback);
}

void CStringLocalizer::set(const String& key, const String& text)
{
    const CMutexLock lock(m_mutex);
    m_texts.insert_or_assign(key, text);
}

String CStringLocalizer::localize(const String& key, const String& defaultText) const
{
    const CMutexLock lock(m_mutex);
    if (const auto found = m_texts.find(key); found != m_texts.end() && !found->second->isNull())
        return found->second;
    // The lock is still held here, so no other thread can replace the fallback during the call.
    return m_fallback ? m_fallback->localize(key, defaultText) : defaultText;
}

} // namespace orlo
