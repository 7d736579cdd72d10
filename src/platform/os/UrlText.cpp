/*
 * Checks link texts and builds file URLs, working byte by byte without decoding the text.
 */
#include "platform/os/UrlText.h"

#include <cctype>

namespace wopple {

bool IsUrl(const std::string& text) {
  const size_t colon = text.find(':');
  // The scheme and the part after the colon must both be non-empty, so ":x" and "mailto:" fail;
  // this also makes text[0] below valid.
  if (colon == std::string::npos || colon == 0 || colon + 1 == text.size()) return false;
  if (!std::isalpha(static_cast<unsigned char>(text[0]))) return false;
  for (size_t i = 1; i < colon; ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (!std::isalnum(c) && c != '+' && c != '-' && c != '.') return false;
  }
  for (const char ch : text) {
    const unsigned char c = static_cast<unsigned char>(ch);
    if (c <= 0x20 || c == 0x7f) return false;
  }
  return true;
}

std::string FileUrl(const std::filesystem::path& file) {
  static const char* const kHex = "0123456789ABCDEF";
  std::string url = "file://";
  for (const char ch : std::filesystem::absolute(file).lexically_normal().string()) {
    // Unsigned, because a negative char is not valid for isalnum and would give a wrong index into
    // kHex. A '#' is 0x23, so its halves 2 and 3 give "%23".
    const unsigned char c = static_cast<unsigned char>(ch);
    if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~' || c == '/') {
      url += ch;
    } else {
      url += '%';
      url += kHex[c >> 4];
      url += kHex[c & 0xf];
    }
  }
  return url;
}

}  // namespace wopple
