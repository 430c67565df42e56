#pragma once

#include "core/text/String.h"

#include <map>
#include <memory>
#include <optional>
#include <vector>

class TiXmlElement;

namespace orlo {

/// An element of a settings file. Its parent owns it and drops it with the element, so that a weak pointer to a key
/// tells whether the element is still there. Of several children with one name, the first counts.
class XmlKey {
public:
    explicit XmlKey(TiXmlElement& element)
        : m_element(element)
    {
    }

    /// Throws CInvalidArgError for a name that is no XML name, and for a text that XML cannot hold.
    static void checkAttribute(const String& name, const String& text);
    /// Throws CInvalidArgError for a name that is no XML name.
    static void checkChildName(const String& name);

    std::optional<String> getAttribute(const String& name) const;
    std::vector<String> getAttributeNames() const;
    /// Throws as checkAttribute does.
    /// Both answer whether the element changed.
    bool setAttribute(const String& name, const String& text);
    bool removeAttribute(const String& name);

    bool hasChild(const String& name) const { return findChild(name) != nullptr; }
    /// Empty when there is no such child.
    std::weak_ptr<XmlKey> getChild(const String& name);
    std::vector<String> getChildNames() const;
    /// Throws as checkChildName does.
    void addChild(const String& name);
    /// False when there is no such child.
    bool removeChild(const String& name);

private:
    TiXmlElement* findChild(const String& name) const;

    TiXmlElement& m_element;
    std::map<const TiXmlElement*, std::shared_ptr<XmlKey>> m_openedChildren;
};

} // namespace orlo
