#pragma once
#include <string>
#include <vector>

#include "platform/os/UrlOpener.h"

namespace wopple {

// The URL opener of headless runs and tests: it opens nothing and keeps every link asked for,
// in order.
class HeadlessUrlOpener : public UrlOpener {
 public:
  // The world's opener when it is this twin; null otherwise.
  static HeadlessUrlOpener* Of(const World& world);

  void OpenURL(const std::string& url) override { opened_.push_back(url); }
  const std::vector<std::string>& opened() const { return opened_; }
  void Clear() { opened_.clear(); }

 private:
  std::vector<std::string> opened_;
};

}  // namespace wopple
