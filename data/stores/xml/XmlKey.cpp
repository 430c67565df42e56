/*
 * Reads and changes one TinyXML element, turning names and texts into UTF-8 bytes and back.
 * Setting an attribute and adding a child check their input and throw, while lookups and removals
 * treat a name with a lone surrogate as missing. Keys for children are made on the first getChild
 * and kept in m_openedChildren under the element's address, so an element and its entry have to go
 * together.
 */
#include "data/stores/xml/XmlKey.h"

#include "core/errors/CInvalidArgError.h"
#include "core/text/UTF8Bytes.h"
#include "data/stores/xml/XmlName.h"
#include "data/variants/VariantText.h"

#include <tinyxml.h>

namespace orlo {
namespace {

void checkName(const String& name, const char* method)
{
    if (!isXmlName(name) || hasLoneSurrogate(name))
        throw CInvalidArgError("'" + name + "' is no XML name", method);
}

/// Null for a name that no element or attribute can have: its UTF-8 would name another.
std::optional<std::string> bytesOfName(const String& name)
{
    return hasLoneSurrogate(name) ? std::nullopt : std::optional(toUTF8Bytes(name));
}

} // namespace

void XmlKey::checkAttribute(const String& name, const String& text)
{
    constexpr char kMethod[] = "CXmlValueStore::setString";
    if (text->find(U'\0') != StringPos::npos)
        throw CInvalidArgError("XML cannot hold U+0000", kMethod);
    if (hasLoneSurrogate(text))
        throw CInvalidArgError("XML cannot hold a lone surrogate", kMethod);
    checkName(name, kMethod);
}

void XmlKey::checkChildName(const String& name)
{
    checkName(name, "CXmlValueStore::openKey");
}

std::optional<String> XmlKey::getAttribute(const String& name) const
{
    const std::optional<std::string> bytes = bytesOfName(name);
    // An attribute with an empty text gives an empty string, while a missing one gives nothing.
    const std::string* text = bytes ? m_element.Attribute(*bytes) : nullptr;
    return text ? std::optional(fromUTF8Bytes(*text)) : std::nullopt;
}

std::vector<String> XmlKey::getAttributeNames() const
{
    std::vector<String> names;
    for (const TiXmlAttribute* attribute = m_element.FirstAttribute(); attribute; attribute = attribute->Next())
        names.push_back(fromUTF8Bytes(attribute->NameTStr()));
    return names;
}

bool XmlKey::setAttribute(const String& name, const String& text)
{
    checkAttribute(name, text);
    const std::string bytes = toUTF8Bytes(name);
    const std::string value = toUTF8Bytes(text);
    const char* const old = m_element.Attribute(bytes.c_str());
    if (old && value == old)
        return false;
    m_element.SetAttribute(bytes, value);
    return true;
}

bool XmlKey::removeAttribute(const String& name)
{
    // Removing alone would cut the name at a U+0000, and so hit another attribute.
    const std::optional<std::string> bytes = bytesOfName(name);
    if (!bytes || !m_element.Attribute(*bytes))
        return false;
    m_element.RemoveAttribute(*bytes);
    return true;
}

std::weak_ptr<XmlKey> XmlKey::getChild(const String& name)
{
    TiXmlElement* const element = findChild(name);
    if (!element)
        return {};
    // The lookup adds an empty entry for an element not opened before, which is filled below, so
    // later calls return the same key.
    std::shared_ptr<XmlKey>& child = m_openedChildren[element];
    if (!child)
        child = std::make_shared<XmlKey>(*element);
    return child;
}

std::vector<String> XmlKey::getChildNames() const
{
    std::vector<String> names;
    for (const TiXmlElement* child = m_element.FirstChildElement(); child; child = child->NextSiblingElement())
        names.push_back(fromUTF8Bytes(child->ValueStr()));
    return names;
}

void XmlKey::addChild(const String& name)
{
    checkChildName(name);
    // The element is copied into the tree behind its siblings. If the name exists already, lookups
    // go on finding the older one.
    m_element.InsertEndChild(TiXmlElement(toUTF8Bytes(name)));
}

bool XmlKey::removeChild(const String& name)
{
    TiXmlElement* const element = findChild(name);
    // The key refers to the element, so it goes first. An entry left behind would also be handed
    // out for a new element that came to lie at the same address. Without a match the pointer is
    // null, and nothing is erased.
    m_openedChildren.erase(element);
    return element && m_element.RemoveChild(element);
}

TiXmlElement* XmlKey::findChild(const String& name) const
{
    const std::optional<std::string> bytes = bytesOfName(name);
    TiXmlElement* child = bytes ? m_element.FirstChildElement() : nullptr;
    // Whole strings are compared, so "a" followed by U+0000 and "b" is not taken for "a".
    while (child && child->ValueStr() != *bytes)
        child = child->NextSiblingElement();
    return child;
}

} // namespace orlo
