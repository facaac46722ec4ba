// Fuzz target of the lesson exchange file parser: any bytes, read as the file loader reads them, give only
// items that the reader can write, each value from its own tag in the file.
#include "fuzz/fuzz_target.h"
#include "fuzz/lesson_file_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return fuzzcheck::Proved(fuzzcheck::ChybaLTX, data, size);
}
