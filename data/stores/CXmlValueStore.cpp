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
    setValue(name, value);
}

void CXmlValueStore::setInt32(const String& name, int value)
{
    setValue(name, value);
}

void CXmlValueStore::setInt64(const String& name, std::int64_t value)
{
    setValue(name, value);
}

void CXmlValueStore::setBool(const String& name, bool value)
{
    setValue(name, value);
}

void CXmlValueStore::setDouble(const String& name, double value)
{
    setValue(name, value);
}

void CXmlValueStore::setBinary(const String&, const IMemoryBlock&)
{
    throw CMethodNotImplementedError({}, this);
}

void CXmlValueStore::setBinary(const String& name, const void* data, int count)
{
    setValue(name, base64Encode(static_cast<const std::uint8_t*>(data), count));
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
    if (key().removeAttribute(escapeName(name)))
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

void CXmlValueStore::checkValue(const String& name, const StoredValue& value, int) const
{
    XmlKey::checkAttribute(escapeName(name), textOf(value));
}

void CXmlValueStore::takeWhole(const std::function<void()>& write)
{
    m_file->saveOnceAfter(write);
}

void CXmlValueStore::checkKey(const String& name, int depth) const
{
    checkRoomForKey(m_level + depth, "CXmlValueStore::openKey");
    XmlKey::checkChildName(escapeName(name));
}

String CXmlValueStore::textOf(const StoredValue& value) const
{
    struct Text {
        const CXmlValueStore& store;

        String operator()(const String& text) const { return text; }
        String operator()(int number) const { return int32ToString(number); }
        String operator()(std::int64_t number) const { return int64ToString(number); }
        String operator()(bool truth) const { return truth ? "true" : "false"; }
        String operator()(double number) const
        {
            checkFinite(number, "CXmlValueStore::setDouble");
            return doubleToString(number);
        }
        String operator()(const P<IMemoryBlock>&) const { throw CMethodNotImplementedError({}, &store); }
    };
    return std::visit(Text{*this}, value);
}

void CXmlValueStore::setValue(const String& name, const StoredValue& value)
{
    const String text = textOf(value);
    if (key().setAttribute(escapeName(name), text))
        m_file->commit();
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
