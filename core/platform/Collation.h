#pragma once

namespace orlo {

/// Orders two terminated texts by the runtime library's locale: negative, 0 or positive.
int collate(const wchar_t* left, const wchar_t* right);

} // namespace orlo
