/*
 * Works through a queue of pictures on one background thread. Write queues a job and wakes Run,
 * which encodes the jobs in order and reports each outcome through PictureWrite::Settle, where
 * pollers and waiters find it. The writer's mutex guards the queue, the holds and the flags, while
 * each PictureWrite has a mutex of its own, so polling a result never waits for an encode.
 */
#include "platform/capture/PictureWriter.h"

#include "platform/capture/Png.h"

namespace wopple {

bool PictureWrite::done() const {
  std::lock_guard lock(mutex_);
  return done_;
}

bool PictureWrite::written() const {
  std::lock_guard lock(mutex_);
  return written_;
}

std::string PictureWrite::error() const {
  std::lock_guard lock(mutex_);
  return error_;
}

void PictureWrite::Wait() const {
  std::unique_lock lock(mutex_);
  settled_.wait(lock, [this] { return done_; });
}

// The three fields change under one lock, so a caller that sees done() true also reads the final
// written() and error().
void PictureWrite::Settle(bool written, std::string error) {
  {
    std::lock_guard lock(mutex_);
    done_ = true;
    written_ = written;
    error_ = std::move(error);
  }
  settled_.notify_all();
}

PictureWriter::~PictureWriter() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    holds_ = 0;  // a write still held is written all the same
  }
  wake_.notify_all();
  if (thread_.joinable()) thread_.join();
}

std::shared_ptr<const PictureWrite> PictureWriter::Write(RgbImage image, std::filesystem::path file) {
  auto write = std::make_shared<PictureWrite>(std::move(file));
  if (image.empty()) {
    write->Settle(false, "there is no picture to write");
    return write;
  }
  {
    std::lock_guard lock(mutex_);
    queue_.push_back({std::move(image), write});
    // joinable() is false only until the first picture, since the thread is joined nowhere but in
    // the destructor.
    if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
  }
  wake_.notify_all();
  return write;
}

void PictureWriter::Finish() {
  std::unique_lock lock(mutex_);
  idle_.wait(lock, [this] { return queue_.empty() && !busy_; });
}

PictureWriter::Hold::Hold(PictureWriter& writer) : writer_(writer) {
  std::lock_guard lock(writer_.mutex_);
  ++writer_.holds_;
}

PictureWriter::Hold::~Hold() {
  {
    std::lock_guard lock(writer_.mutex_);
    if (writer_.holds_ > 0) --writer_.holds_;
  }
  writer_.wake_.notify_all();
}

void PictureWriter::Run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || (!queue_.empty() && holds_ == 0); });
    if (queue_.empty()) return;  // stopping with nothing left
    if (holds_ > 0 && !stopping_) continue;
    Job job = std::move(queue_.front());
    queue_.pop_front();
    // The job has left the queue but is not written yet: without this flag Finish would return too
    // early. The encode then runs unlocked, so Write and Hold do not wait for the disk.
    busy_ = true;
    lock.unlock();
    std::string error;
    const bool written = WritePng(job.image, job.write->file(), error);
    job.image = {};  // the pixels go before the next picture is taken up
    job.write->Settle(written, std::move(error));
    lock.lock();
    busy_ = false;
    idle_.notify_all();
  }
}

}  // namespace wopple
