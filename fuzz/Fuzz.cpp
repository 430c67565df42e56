/*
 * Hands each libFuzzer input, wrapped in a provider, to the target's fuzz.
 */
#include "fuzz/Fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    orlo::fuzz(input);
    return 0;
}
