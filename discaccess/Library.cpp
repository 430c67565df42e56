/*
 * Starts the disc library on the first request for its handle and gives that same handle from then
 * on.
 */
#include "discaccess/Library.h"

#include "discaccess/CZORVPPException.h"

namespace zorvpp {
namespace {

ZORV_HANDLE startLibrary()
{
    const ZORV_HANDLE library = ZORV_Initialize(ZORV_VERSION, 0);
    if (library == 0)
        throw orlo::CException(L"Could not create ZORV Object");
    return library;
}

} // namespace

ZORV_HANDLE getZORVObject()
{
    // Threads that arrive during the first call wait until the start has finished.
    static const ZORV_HANDLE library = startLibrary();
    return library;
}

void throwLastError()
{
    throw CZORVPPException(getZORVObject());
}

} // namespace zorvpp
