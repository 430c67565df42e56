#include "core/errors/CURIError.h"

namespace orlo {

CURIError::CURIError(const String& description, const IURI* uri)
    : m_uri(uri ? uri->clone() : nullptr)
{
    if (!description->isNull())
        setDescription(withURI(description));
}

String CURIError::withURI(const String& text) const
{
    return text.replaceAll("%URI%", m_uri ? m_uri->toString() : String("<uri unknown>"));
}

} // namespace orlo
