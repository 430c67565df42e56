#pragma once

namespace orlo {

/// The order in which a list is walked.
enum class Direction { firstToLast, lastToFirst };

} // namespace orlo
