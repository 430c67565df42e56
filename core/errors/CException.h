#pragma once

#include "core/object/CObject.h"
#include "core/text/String.h"

#include <exception>

namespace orlo {

/// The base of every exception: a title and a description. Thrown by value and caught by reference.
class CException : public std::exception, public CObject {
public:
    /// Either text may be null, and then stays so.
    explicit CException(const String& description, const String& title = null);

    /// Returns the description as code-page text. It is valid while the exception lives and until the calling thread
    /// next calls `what` on any exception.
    const char* what() const noexcept override;

    virtual String getTitle() const { return m_title; }
    virtual String getDescription() const { return m_description; }

    /// Returns a plain `CException` with the same texts, whatever the class of this one.
    virtual P<CException> clone() const;

protected:
    void setTitle(const String& title) { m_title = title; }
    void setDescription(const String& description) { m_description = description; }

    /// Returns "Unspecified error" for a null description.
    static String orUnspecified(const String& description);

private:
    String m_title;
    String m_description;
};

} // namespace orlo
