#include "data/variants/CVariantMap.h"

#include "core/errors/CInvalidArgError.h"
#include "core/object/Cast.h"
#include "core/text/UTF8Bytes.h"
#include "data/variants/ScalarVariants.h"

#include <utility>

namespace orlo {
namespace {

template <class Kind, class T>
T valueOr(const P<IVariant>& variant, const T& defaultValue)
{
    const Kind* const scalar = cast<Kind>(variant);
    return scalar ? scalar->getValue() : defaultValue;
}

} // namespace

CVariantMap::CVariantMap(const CVariantMap& other)
    : CObject()
    , m_entries(other.m_entries)
{
    for (auto& [key, value] : m_entries)
        value = value->clone();
}

void CVariantMap::set(const String& key, P<IVariant> value)
{
    if (!value)
        throw CInvalidArgError("value", "CVariantMap::set", this);
    // The hint spares the search when keys arrive in order, as they do from a file of our own.
    m_entries.insert_or_assign(m_entries.end(), key, std::move(value));
}

P<IVariant> CVariantMap::get(const String& key) const
{
    const auto entry = m_entries.find(key);
    return entry != m_entries.end() ? entry->second : nullptr;
}

bool CVariantMap::has(const String& key) const
{
    return m_entries.contains(key);
}

void CVariantMap::remove(const String& key)
{
    m_entries.erase(key);
}

P<IArray> CVariantMap::getKeys() const
{
    P<IArray> keys = createArray();
    for (const auto& [key, value] : m_entries)
        keys->add(key.get());
    return keys;
}

bool CVariantMap::getBool(const String& key, bool defaultValue) const
{
    return valueOr<CVariantBoolean>(get(key), defaultValue);
}

std::int64_t CVariantMap::getInt64(const String& key, std::int64_t defaultValue) const
{
    return valueOr<CVariantInt64>(get(key), defaultValue);
}

double CVariantMap::getDouble(const String& key, double defaultValue) const
{
    return valueOr<CVariantDouble>(get(key), defaultValue);
}

String CVariantMap::getString(const String& key, const String& defaultValue) const
{
    return valueOr<CVariantString>(get(key), defaultValue);
}

P<CVariantMap> CVariantMap::getMap(const String& key, CVariantMap* defaultValue) const
{
    CVariantMap* const map = cast<CVariantMap>(get(key));
    return map ? map : defaultValue;
}

void CVariantMap::setBool(const String& key, bool value)
{
    set(key, newObject<CVariantBoolean>(value));
}

void CVariantMap::setInt64(const String& key, std::int64_t value)
{
    set(key, newObject<CVariantInt64>(value));
}

void CVariantMap::setDouble(const String& key, double value)
{
    set(key, newObject<CVariantDouble>(value));
}

void CVariantMap::setString(const String& key, const String& value)
{
    set(key, newObject<CVariantString>(value));
}

String CVariantMap::toString(OfValue) const
{
    std::string text;
    for (const auto& [key, value] : m_entries)
        text += "Key: " + toUTF8Bytes(key) + "\nValue: " + toUTF8Bytes(value->toString()) + "\n";
    return fromUTF8Bytes(text);
}

P<IVariant> CVariantMap::clone() const
{
    return newObject<CVariantMap>(*this);
}

} // namespace orlo
