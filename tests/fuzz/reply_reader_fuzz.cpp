// Fuzz target of the update service's reply reader: any bytes, read as a reply, give only items whose every
// value stands in the reply.
#include "fuzz/fuzz_target.h"
#include "fuzz/reply_page_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return fuzzcheck::Proved(fuzzcheck::ChybaOdpovedi, data, size);
}
