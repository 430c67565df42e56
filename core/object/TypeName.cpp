#include "core/object/TypeName.h"

#include <cxxabi.h>

namespace orlo {

String typeName(const std::type_info& type)
{
    char* readable = abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr);
    return readable ? String::adoptCodePage(readable) : String(type.name());
}

} // namespace orlo
