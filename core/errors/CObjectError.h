#pragma once

#include "core/errors/CError.h"

namespace orlo {

/// An error about an object, which is named by its `toString`, else by its type, else as unknown.
class CObjectError : public CError {
public:
    /// "%OBJECTDESC%" in the description stands for the object's name; a null description is that name alone.
    CObjectError(const IBase* object, const std::type_info* type, const String& description);

protected:
    const String& getObjectDescription() const { return m_objectDescription; }

private:
    String m_objectDescription;
};

} // namespace orlo
