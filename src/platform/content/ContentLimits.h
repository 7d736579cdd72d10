#pragma once
#include <cstddef>
#include <limits>

namespace wopple::limits {

// What one content file may hold, so a broken or hostile folder is reported instead of eating
// the memory or the stack. Each is far above what the shipped content uses (in brackets); the
// list is repeated in docs/content.md.
inline constexpr std::size_t kMaxJsonFileBytes = 4 * 1024 * 1024;  // one JSON file (206 KB)
inline constexpr int kMaxJsonDepth = 100;                          // nested arrays and objects (20)
inline constexpr std::size_t kMaxItems = 10000;                    // items of one array, keys of one object (97)
inline constexpr std::size_t kMaxStringLength = 1024;              // characters of one string or key (59)
inline constexpr int kMaxObjectDepth = 32;                         // scene objects inside each other, parts included (10)
inline constexpr std::size_t kMaxNameLength = 100;                 // an asset, template or part name (23)
inline constexpr double kMaxNumber = std::numeric_limits<float>::max();  // any number (3.4e38): read as floats

}  // namespace wopple::limits
