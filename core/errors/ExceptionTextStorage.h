#pragma once

#include "core/runtime/IThreadLocalStorage.h"

namespace orlo {

/// The slot in which each thread keeps the memory block behind `CException::what`.
IThreadLocalStorage* getExceptionTextStorage();

} // namespace orlo
