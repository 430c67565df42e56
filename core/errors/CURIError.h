#pragma once

#include "core/errors/CError.h"
#include "core/io/IURI.h"

namespace orlo {

/// An error about a URI, of which it keeps a clone.
class CURIError : public CError {
public:
    /// "%URI%" in the description stands for the URI's text.
    explicit CURIError(const String& description, const IURI* uri = nullptr);

    /// Returns null when the error has no URI.
    virtual P<IURI> getURI() const { return m_uri; }

protected:
    /// Returns `text` with "%URI%" filled in.
    String withURI(const String& text) const;

private:
    P<IURI> m_uri;
};

} // namespace orlo
