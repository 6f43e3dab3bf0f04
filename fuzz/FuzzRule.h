#pragma once
// A rule of the parser under fuzzing: when it is broken the target stops with the rule's text,
// and libFuzzer keeps the input that broke it.

#include <cstdio>
#include <cstdlib>

#define FUZZ_RULE(condition)                                                                       \
    do {                                                                                           \
        if (!(condition)) {                                                                        \
            std::fprintf(stderr, "rule broken: %s (%s:%d)\n", #condition, __FILE__, __LINE__);     \
            std::abort();                                                                          \
        }                                                                                          \
    } while (false)
