/*
 * Builds one readable message from the problem list and keeps the list itself for callers.
 */
#include "platform/content/ContentError.h"

namespace wopple {

namespace {
std::string Join(const std::vector<std::string>& lines) {
  std::string all = "content has " + std::to_string(lines.size()) + " problem(s):";
  for (const std::string& l : lines) all += "\n  " + l;
  return all;
}
}  // namespace

// The base is initialised before the member, so Join reads the list before it is moved away.
ContentError::ContentError(std::vector<std::string> problems) : std::runtime_error(Join(problems)), problems_(std::move(problems)) {}

}  // namespace wopple
