#pragma once
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "platform/capture/RgbImage.h"

namespace wopple {

// One picture handed to a PictureWriter: pending until its file is complete on disk (or the write
// failed). The game polls done() on its frames; whoever must have the file at once may Wait().
class PictureWrite {
 public:
  explicit PictureWrite(std::filesystem::path file) : file_(std::move(file)) {}
  const std::filesystem::path& file() const { return file_; }
  bool done() const;
  // Meaningful once done(): true when the whole file is written; else error() says why.
  bool written() const;
  std::string error() const;
  // Blocks until done().
  void Wait() const;

 private:
  friend class PictureWriter;
  void Settle(bool written, std::string error);

  std::filesystem::path file_;
  mutable std::mutex mutex_;
  mutable std::condition_variable settled_;
  bool done_ = false;
  bool written_ = false;
  std::string error_;
};

// Encodes and writes PNG pictures on a thread of its own, in the order they were handed over, so
// a frame that takes a picture pays only for reading the pixels back. The thread starts with the
// first picture; the destructor finishes every write still queued before it returns.
class PictureWriter {
 public:
  PictureWriter() = default;
  ~PictureWriter();
  PictureWriter(const PictureWriter&) = delete;
  PictureWriter& operator=(const PictureWriter&) = delete;

  // Queues the picture for `file` (created or replaced). An empty picture fails at once.
  std::shared_ptr<const PictureWrite> Write(RgbImage image, std::filesystem::path file);
  // Blocks until every queued write is done (not while a Hold of this thread lives).
  void Finish();

  // While a Hold lives, queued writes stay pending (to see what waits on them).
  class Hold {
   public:
    explicit Hold(PictureWriter& writer);
    ~Hold();
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;

   private:
    PictureWriter& writer_;
  };

 private:
  struct Job {
    RgbImage image;
    std::shared_ptr<PictureWrite> write;
  };
  void Run();

  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::deque<Job> queue_;
  int holds_ = 0;
  bool busy_ = false;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace wopple
