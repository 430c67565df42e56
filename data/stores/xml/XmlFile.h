#pragma once

#include "core/io/IURI.h"

#include <functional>
#include <memory>

class TiXmlDocument;

namespace orlo {

class XmlKey;

/// An XML settings file and its document, which all the stores over it share. Under an empty URI there is no file.
class XmlFile {
public:
    /// Starts with an empty root element, and reads nothing yet.
    explicit XmlFile(const IURI& uri);
    ~XmlFile();

    std::weak_ptr<XmlKey> getRoot() const { return m_root; }

    /// Replaces the document, and with it every key, unless the file is missing or an error is thrown.
    void read();

    /// Notes that the document has changed, and writes it, unless that waits for the end of saveOnceAfter.
    void commit();
    /// Runs `change`, which may commit many times, and writes the document once it has returned. Where it throws, the
    /// file stays as it was.
    void saveOnceAfter(const std::function<void()>& change);
    /// Writes the document if the file may lack some of it, and writes nothing otherwise. The old file stays whole
    /// until the new one is complete.
    void flush();

private:
    void adopt(std::unique_ptr<TiXmlDocument> document);
    bool holdsAnything() const;

    PC<IURI> m_uri;
    std::unique_ptr<TiXmlDocument> m_document;
    std::shared_ptr<XmlKey> m_root;
    bool m_unsaved = false;
    bool m_isDeferring = false;
};

} // namespace orlo
