#include "core/errors/ExceptionTextStorage.h"

#include "core/runtime/CGlobalObjFactory.h"
#include "core/runtime/CThreadLocalStorage.h"

namespace orlo {

IThreadLocalStorage* getExceptionTextStorage()
{
    return globalObject<newObject<CThreadLocalStorage>>().get();
}

} // namespace orlo
