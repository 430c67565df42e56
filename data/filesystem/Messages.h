#pragma once

#include "core/text/String.h"

#include <initializer_list>

namespace orlo {

/// A text that can be localised.
struct Message {
    const char* key;
    const char* defaultText;
};

struct Placeholder {
    const char* name;
    String value;
};

/// The localised message, with the placeholders replaced in the order given.
String describe(const Message& message, std::initializer_list<Placeholder> placeholders = {});

} // namespace orlo
