// Fuzz target of the header reader of imported recordings: any bytes, read as the player reads a file before
// playing it, end in no time or in a playing time that the bytes hold.
#include "fuzz/fuzz_target.h"
#include "fuzz/wave_header_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return fuzzcheck::Proved(fuzzcheck::ChybaWAV, data, size);
}
