#pragma once
#include <stdexcept>
#include <string>
#include <vector>

namespace wopple {

// Everything wrong with the content, each line naming the file, the object path and the field.
class ContentError : public std::runtime_error {
 public:
  explicit ContentError(std::vector<std::string> problems);
  const std::vector<std::string>& problems() const { return problems_; }

 private:
  std::vector<std::string> problems_;
};

}  // namespace wopple
