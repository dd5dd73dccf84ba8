#pragma once
// A leak check in the middle of a test, for the suite's sanitizer build: whether any memory
// has become unreachable so far (reported on the spot, with its stack, less what the
// suppressions file lets through). Without LeakSanitizer in the build it finds nothing.

#if defined(__SANITIZE_ADDRESS__)
#define VELKARO_LEAK_CHECK 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(leak_sanitizer)
#define VELKARO_LEAK_CHECK 1
#endif
#endif

#ifdef VELKARO_LEAK_CHECK
#include <sanitizer/lsan_interface.h>
#endif

namespace testing_support {

// True when the leak checker finds unreachable memory now; the process goes on either way.
inline bool leaksFound() {
#ifdef VELKARO_LEAK_CHECK
  return __lsan_do_recoverable_leak_check() != 0;
#else
  return false;
#endif
}

}  // namespace testing_support
