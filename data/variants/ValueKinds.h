#pragma once

#include "core/text/String.h"

namespace orlo {

// The names of four kinds of value, for components that tell each other what they hand over: one URI, several URIs,
// a text and an enumeration of texts. They are made when the library loads; nothing in the library reads them.

extern const String kURIValueKind;          ///< "uri"
extern const String kMultipleURIsValueKind; ///< "multipleURIs"
extern const String kStringValueKind;       ///< "string"
extern const String kStringEnumValueKind;   ///< "stringEnum"

} // namespace orlo
