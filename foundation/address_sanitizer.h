// CORVANTA_ADDRESS_SANITIZER is defined when the build runs under AddressSanitizer: gcc says so
// with a macro, clang as a feature.
#pragma once

#if defined(__SANITIZE_ADDRESS__)
#define CORVANTA_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define CORVANTA_ADDRESS_SANITIZER 1
#endif
#endif
