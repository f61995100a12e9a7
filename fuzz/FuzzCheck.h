#pragma once

#include <cstdio>
#include <cstdlib>

// A cross-check inside a fuzz target. A broken one is a finding: it is reported and the run
// stops as on a crash, so the fuzzer keeps the input and the corpus replay fails on it.
#define FUZZ_CHECK(condition)                                                           \
    do {                                                                                \
        if (!(condition)) {                                                             \
            std::fprintf(stderr, "%s:%d: cross-check failed: %s\n", __FILE__, __LINE__, \
                         #condition);                                                   \
            std::abort();                                                               \
        }                                                                               \
    } while (false)
