// Fuzz target of the earlier lesson format's parser: any bytes, with the line ends the file loader gives,
// make one row per complete record, and every recording name comes without surrounding blanks.
#include "fuzz/fuzz_target.h"
#include "fuzz/lesson_file_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return fuzzcheck::Proved(fuzzcheck::ChybaQZL, data, size);
}
