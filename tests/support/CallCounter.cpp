/*
 * Counts memory allocations and mutex locks by standing between the callers and the real
 * functions. Each use of the macro defines a wrapper that raises one counter, passes its arguments
 * on unchanged and returns the real result. The link must name each wrapped function with --wrap,
 * or calls to it go past uncounted. A try-lock counts whether or not it gets the lock.
 */
#include "tests/support/CallCounter.h"

#include <cstddef>

#include <pthread.h>

// One set of counts for each thread, so raising them needs no lock and other threads' calls do not
// show up.
thread_local brindle::test::CallCounts brindle::test::callCounts;

// The linker's --wrap sends calls here. Unlike replacing the functions, that also works under the sanitizers.
#define COUNT_CALLS(count, Result, function, parameters, arguments)                                                    \
    extern "C" Result __real_##function parameters;                                                                    \
    extern "C" Result __wrap_##function parameters                                                                     \
    {                                                                                                                  \
        ++brindle::test::callCounts.count;                                                                             \
        return __real_##function arguments;                                                                            \
    }

// clang-format off
COUNT_CALLS (allocations, void*, malloc, (size_t size), (size))
COUNT_CALLS (allocations, void*, calloc, (size_t count, size_t size), (count, size))
COUNT_CALLS (allocations, void*, realloc, (void* memory, size_t size), (memory, size))
COUNT_CALLS (allocations, void*, _Znwm, (size_t size), (size)) // operator new
COUNT_CALLS (allocations, void*, _Znam, (size_t size), (size)) // operator new[]
COUNT_CALLS (locks, int, pthread_mutex_lock, (pthread_mutex_t* mutex), (mutex))
COUNT_CALLS (locks, int, pthread_mutex_trylock, (pthread_mutex_t* mutex), (mutex))
// clang-format on
