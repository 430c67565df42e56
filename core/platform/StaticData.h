#pragma once

namespace orlo {

/// Whether the address lies in the read-only image of this module, where literals and constants are kept. What lies
/// there neither changes nor goes away before the module does.
bool isReadOnlyStatic(const void* address);

} // namespace orlo
