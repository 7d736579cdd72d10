#pragma once
#include <string>
#include <vector>

#include "platform/os/ShareSheet.h"

namespace wopple {

// The share sheet of headless runs and tests: shows nothing and keeps every request, in order.
class HeadlessShareSheet : public ShareSheet {
 public:
  struct Request {
    std::string filePath;
    std::string subject;
    std::string text;
  };
  // The world's share sheet when it is this twin; null otherwise.
  static HeadlessShareSheet* Of(const World& world);

  void Share(const std::string& filePath, const std::string& subject, const std::string& text) override {
    shared_.push_back({filePath, subject, text});
  }
  const std::vector<Request>& shared() const { return shared_; }

 private:
  std::vector<Request> shared_;
};

}  // namespace wopple
