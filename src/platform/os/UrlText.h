#pragma once
#include <filesystem>
#include <string>

namespace wopple {

// True for a text of the form "<scheme>:<rest>" with a scheme of letters, digits, '+', '-' and
// '.' starting with a letter, and no blanks or control characters: the only texts handed to the
// desktop's opener, so an option-like or multi-line text never reaches it.
bool IsUrl(const std::string& text);

// "file://" and the absolute path with every byte outside the unreserved set and '/'
// percent-encoded ("shared img.png" becomes "shared%20img.png").
std::string FileUrl(const std::filesystem::path& file);

}  // namespace wopple
