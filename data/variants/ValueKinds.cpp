/*
 * Holds the one definition of each string that the header declares extern.
 */
#include "data/variants/ValueKinds.h"

namespace orlo {

const String kURIValueKind = "uri";
const String kMultipleURIsValueKind = "multipleURIs";
const String kStringValueKind = "string";
const String kStringEnumValueKind = "stringEnum";

} // namespace orlo
