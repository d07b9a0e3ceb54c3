// The libFuzzer entry of one target; SEAL_FUZZ_TARGET names the target function.
#include "fuzz/fuzzsupport.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzzEnsureApplication();
    fuzzQuietMessages();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    return SEAL_FUZZ_TARGET(data, size);
}
