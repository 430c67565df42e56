#pragma once

namespace orlo {

/// The deepest that a JSON or XML text may nest, its outermost level being 1. It keeps recursion within the stack.
inline constexpr int kMaxNestingLevel = 512;

} // namespace orlo
