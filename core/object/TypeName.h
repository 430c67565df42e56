#pragma once

#include "core/text/String.h"

#include <typeinfo>

namespace orlo {

/// Returns a type's name as it is written in the source, with its namespaces.
String typeName(const std::type_info& type);

} // namespace orlo
