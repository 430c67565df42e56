#include "data/stores/CXmlValueStore.h"

#include "core/containers/BoxedValues.h"
#include "core/errors/CInvalidObjectStateError.h"
#include "core/errors/CMethodNotImplementedError.h"
#include "core/text/Base64Text.h"
#include "core/text/NumberText.h"
#include "core/text/UTF8Bytes.h"
#include "data/stores/StoreSupport.h"
#include "data/stores/xml/XmlFile.h"
#include "data/stores/xml/XmlKey.h"

#include <algorithm>

namespace orlo {
namespace {

constexpr wchar_t kLeadEscape[] = L"__L__";
constexpr wchar_t kSpaceEscape[] = L"__32__";

P<IConstEnum> enumerateUnescaped(std::vector<String> names)
{
    std::ranges::transform(names, names.begin(), CXmlValueStore::unescapeName);
    return enumerateNames(names);
}

template <class Number, class Parse>
Number toNumber(const std::optional<String>& text, Number defaultValue, Parse parse)
{
    if (!text)
        return defaultValue;
    return (*text)->isEmpty() ? 0 : parse(*text);
}

} // namespace

CXmlValueStore::CXmlValueStore(const IURI& uri, ValueStoreMode mode)
    : m_file(std::make_shared<XmlFile>(uri))
    , m_mode(mode)
{
    reload();
}

CXmlValueStore::CXmlValueStore(const CXmlValueStore& parent, std::weak_ptr<XmlKey> key, ValueStoreMode mode)
    : m_file(parent.m_file)
    , m_key(std::move(key))
    , m_mode(mode)
    , m_level(parent.m_level + 1)
{
}

String CXmlValueStore::escapeName(const String& name)
{
    const char32_t first = name->charAtChecked(0);
    const bool needsLead = first == U'-' || (first >= U'0' && first <= U'9');
    return (needsLead ? kLeadEscape + name : name).replaceAll(L" ", kSpaceEscape);
}

String CXmlValueStore::unescapeName(const String& name)
{
    return name.replaceAll(kLeadEscape, L"").replaceAll(kSpaceEscape, L" ");
}

void CXmlValueStore::load(IInStream&)
{
    throw CMethodNotImplementedError("CXmlValueStore::load", this);
}

void CXmlValueStore::store(IOutStream&) const
{
    throw CMethodNotImplementedError("CXmlValueStore::store", this);
}

void CXmlValueStore::setString(const String& name, const String& value)
{
    key().setAttribute(escapeName(name), value);
    m_file->commit();
}

void CXmlValueStore::setInt32(const String& name, int value)
{
    setString(name, int32ToString(value));
}

void CXmlValueStore::setInt64(const String& name, std::int64_t value)
{
    setString(name, int64ToString(value));
}

void CXmlValueStore::setBool(const String& name, bool value)
{
    setString(name, value ? "true" : "false");
}

void CXmlValueStore::setDouble(const String& name, double value)
{
    checkFinite(value, "CXmlValueStore::setDouble");
    setString(name, doubleToString(value));
}

void CXmlValueStore::setBinary(const String&, const IMemoryBlock&)
{
    throw CMethodNotImplementedError({}, this);
}

void CXmlValueStore::setBinary(const String& name, const void* data, int count)
{
    setString(name, base64Encode(static_cast<const std::uint8_t*>(data), count));
}

String CXmlValueStore::getString(const String& name, const String& defaultValue, bool* found) const
{
    return findText(name, found).value_or(defaultValue);
}

int CXmlValueStore::getInt32(const String& name, int defaultValue, bool* found) const
{
    return toNumber(findText(name, found), defaultValue, [](const String& text) { return parseInt32(text); });
}

std::int64_t CXmlValueStore::getInt64(const String& name, std::int64_t defaultValue, bool* found) const
{
    return toNumber(findText(name, found), defaultValue, [](const String& text) { return parseInt64(text); });
}

bool CXmlValueStore::getBool(const String& name, bool defaultValue, bool* found) const
{
    const auto text = findText(name, found);
    return text ? *text == "true" : defaultValue;
}

double CXmlValueStore::getDouble(const String& name, double defaultValue, bool* found) const
{
    return toNumber(findText(name, found), defaultValue, CDouble::parse);
}

P<IMemoryBlock> CXmlValueStore::loadBinary(const String& name, IMemoryBlock* defaultValue, bool* found) const
{
    const std::string text = toUTF8Bytes(getString(name, {}, found));
    return text.empty() ? defaultValue : base64Decode(text.data(), static_cast<int>(text.size()));
}

P<IValueStore> CXmlValueStore::openKey(const String& name, ValueStoreMode mode)
{
    const String elementName = escapeName(name);
    if (!key().hasChild(elementName)) {
        if (!includes(mode, ValueStoreMode::write))
            return {};
        checkRoomForKey(m_level, "CXmlValueStore::openKey");
        key().addChild(elementName);
        m_file->commit();
    }
    return newObject<CXmlValueStore>(*this, key().getChild(elementName), mode);
}

bool CXmlValueStore::hasValue(const String& name) const
{
    return findText(name, nullptr).has_value();
}

bool CXmlValueStore::hasKey(const String& name) const
{
    return key().hasChild(escapeName(name));
}

P<IConstEnum> CXmlValueStore::getValueNames() const
{
    return enumerateUnescaped(key().getAttributeNames());
}

P<IConstEnum> CXmlValueStore::getKeyNames() const
{
    return enumerateUnescaped(key().getChildNames());
}

void CXmlValueStore::deleteValue(const String& name)
{
    key().removeAttribute(escapeName(name));
    m_file->commit();
}

void CXmlValueStore::deleteKey(const String& name)
{
    if (key().removeChild(escapeName(name)))
        m_file->commit();
}

void CXmlValueStore::flush()
{
    m_file->flush();
}

void CXmlValueStore::reload()
{
    if (m_level > 1)
        return;
    m_file->read();
    m_key = m_file->getRoot();
}

void CXmlValueStore::assignTo(IValueStore&) const
{
    throw CMethodNotImplementedError("CXmlValueStore::assignTo", this);
}

XmlKey& CXmlValueStore::key() const
{
    if (m_key.expired())
        throw CInvalidObjectStateError("The key no longer exists", this);
    return *m_key.lock();
}

std::optional<String> CXmlValueStore::findText(const String& name, bool* found) const
{
    return reportFound(key().getAttribute(escapeName(name)), found);
}

} // namespace orlo
