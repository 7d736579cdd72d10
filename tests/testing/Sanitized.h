#pragma once

namespace wopple::testing {

// Whether this build runs under AddressSanitizer, where the longest whole-game tests take five
// to fifteen times as long and what they are there for is met by the shorter ones too.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif
#else
constexpr bool kSanitized = false;
#endif

}  // namespace wopple::testing
