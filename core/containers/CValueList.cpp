#include "core/containers/CValueList.h"

#include "core/containers/BoxedValues.h"
#include "core/containers/Enumeration.h"
#include "core/errors/CEndOfEnumError.h"
#include "core/io/IURI.h"

namespace orlo {

namespace {

template <class T>
P<T> castOr(IBase* value, T* defaultValue)
{
    T* const converted = cast<T>(value);
    return converted ? converted : defaultValue;
}

} // namespace

/// Walks a copy of the names, so that the list may change meanwhile.
class CValueList::CNameEnum final : public CObject, public virtual IConstEnum {
public:
    explicit CNameEnum(PC<CValueList> list)
        : m_list(std::move(list))
    {
        reset();
    }

    bool hasNext() const override { return m_position < m_names.size(); }
    std::uint32_t getCount() const override { return kUnknownCount; }

    PC<IBase> next() override
    {
        if (!hasNext())
            throw CEndOfEnumError();
        return m_names[m_position++].get();
    }

    void reset() override
    {
        m_position = 0;
        m_names.clear();
        m_names.reserve(m_list->m_table.getCount());
        m_list->m_table.forEach([this](const Entry& entry) { m_names.push_back(entry.givenKey); });
    }

private:
    PC<CValueList> m_list;
    std::vector<String> m_names;
    std::size_t m_position = 0;
};

CValueList::CValueList(bool caseSensitive)
    : m_caseSensitive(caseSensitive)
{
}

CValueList::CValueList(const CValueList& other)
    : CValueList(other.m_caseSensitive)
{
    assign(other);
}

String CValueList::makeKey(const String& key) const
{
    return m_caseSensitive ? key : key.toLower();
}

IBase* CValueList::find(const String& key) const
{
    const Entry* entry = m_table.find(makeKey(key));
    return entry ? entry->value.get() : nullptr;
}

bool CValueList::has(const String& key) const
{
    return m_table.find(makeKey(key)) != nullptr;
}

P<IBase> CValueList::get(const String& key) const
{
    return find(key);
}

bool CValueList::getBool(const String& key, bool defaultValue) const
{
    return valueToBool(find(key), defaultValue);
}

int CValueList::getInt(const String& key, int defaultValue) const
{
    return valueToInt(find(key), defaultValue);
}

std::int64_t CValueList::getInt64(const String& key, std::int64_t defaultValue) const
{
    return valueToInt64(find(key), defaultValue);
}

float CValueList::getFloat(const String& key, float defaultValue) const
{
    return valueToFloat(find(key), defaultValue);
}

double CValueList::getDouble(const String& key, double defaultValue) const
{
    return valueToDouble(find(key), defaultValue);
}

String CValueList::getString(const String& key) const
{
    return getString(key, null);
}

String CValueList::getString(const String& key, const String& defaultValue) const
{
    const IString* text = cast<IString>(find(key));
    return text && !text->isNull() ? String(text) : defaultValue;
}

P<IURI> CValueList::getURI(const String& key, IURI* defaultValue) const
{
    return castOr(find(key), defaultValue);
}

P<IValueList> CValueList::getValueList(const String& key, IValueList* defaultValue) const
{
    return castOr(find(key), defaultValue);
}

P<IArray> CValueList::getValueListArray(const String& key) const
{
    P<IArray> lists = createArray();
    if (const IArray* stored = cast<IArray>(find(key))) {
        lists->setCount(stored->getCount());
        for (int i = 0; i < lists->getCount(); ++i)
            lists->set(i, castOrThrow<IValueList>(stored->get(i)));
    }
    return lists;
}

bool CValueList::set(const String& key, P<IBase> value)
{
    const auto [entry, isNew] = m_table.insert(makeKey(key));
    if (isNew)
        entry.givenKey = key;
    entry.value = std::move(value);
    return isNew;
}

bool CValueList::setInt(const String& key, int value)
{
    return set(key, newObject<CInt>(value));
}

bool CValueList::setInt64(const String& key, std::int64_t value)
{
    return set(key, newObject<CInt64>(value));
}

bool CValueList::setBool(const String& key, bool value)
{
    return set(key, newObject<CBool>(value));
}

bool CValueList::setDouble(const String& key, double value)
{
    return set(key, newObject<CDouble>(value));
}

bool CValueList::setFloat(const String& key, float value)
{
    return set(key, newObject<CFloat>(value));
}

bool CValueList::set(const String& key, const String& value)
{
    return set(key, value.get());
}

bool CValueList::set(const String& key, IBase* value)
{
    return set(key, P<IBase>(value));
}

bool CValueList::setValueListArray(const String& key, const IArray& items)
{
    const P<IArray> lists = createArray();
    lists->setCount(items.getCount());
    for (int i = 0; i < lists->getCount(); ++i)
        lists->set(i, dynamic_cast<IValueList*>(items.get(i)));
    return set(key, lists);
}

bool CValueList::remove(const String& key)
{
    return m_table.remove(makeKey(key));
}

void CValueList::clear()
{
    m_table.clear();
}

P<IConstEnum> CValueList::getNames() const
{
    return newObject<CNameEnum>(this);
}

P<IValueList> CValueList::clone() const
{
    return newObject<CValueList>(*this);
}

IValueList& CValueList::assign(const IValueList& other)
{
    if (&other == this)
        return *this;

    // This list may be all that holds the other one.
    const PC<IValueList> source = &other;
    clear();
    m_caseSensitive = source->isCaseSensitive();
    for (const String& name : stringsOf(source->getNames()))
        set(name, source->get(name));
    return *this;
}

} // namespace orlo
