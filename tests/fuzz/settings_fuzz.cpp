// Fuzz target of the settings store: any bytes as its file read as the JSON they hold, and every change
// that the store reports as made reads back as made, the other values as they were.
#include "fuzz/fuzz_target.h"
#include "fuzz/settings_file_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return fuzzcheck::Proved(fuzzcheck::ChybaNastaveni, data, size);
}
