#pragma once
#include <string>
#include <vector>

#include "platform/os/ShareSheet.h"

namespace wopple {

// The share sheet of headless runs and tests: shows nothing and keeps every request, in order;
// its own clipboard takes each picture's path, as a desktop's does, unless told it cannot.
class HeadlessShareSheet : public ShareSheet {
 public:
  struct Request {
    std::string filePath;
    std::string subject;
    std::string text;
  };
  // The world's share sheet when it is this twin; null otherwise.
  static HeadlessShareSheet* Of(const World& world);

  bool Share(const std::string& filePath, const std::string& subject, const std::string& text) override {
    shared_.push_back({filePath, subject, text});
    if (clipboardWorks) clipboard_ = filePath;
    return clipboardWorks;
  }
  const std::vector<Request>& shared() const { return shared_; }
  const std::string& clipboard() const { return clipboard_; }
  bool clipboardWorks = true;

 private:
  std::vector<Request> shared_;
  std::string clipboard_;
};

}  // namespace wopple
