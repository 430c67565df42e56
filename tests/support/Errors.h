#pragma once

#include "tests/support/Text.h"

namespace orlo {

/// Returns the description of the `Error` that `action` throws. Any other exception passes and fails the test.
template <class Error, class Action>
String descriptionOf(Action&& action)
{
    try {
        action();
    } catch (const Error& error) {
        return error.getDescription();
    }
    return "(nothing was thrown)";
}

} // namespace orlo
