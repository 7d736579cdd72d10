// Durability under SIGKILL: a child process writes in a loop and is killed at random moments; every
// value it reported as committed must be there, consistent and in a sound file.
//
// Each iteration i of the child commits SetInt("n", i), then SetString("s", to_string(i)), then
// reports i on a pipe. So every committed state is either (n = i, s = i) or, between the two
// writes, (n = i, s = i - 1); and if the last reported i is L, then n is L (s = L) or L + 1.

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <optional>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "PrefsTestUtil.h"
#include "platform/prefs/PrefStore.h"

namespace wopple {
namespace {

using prefs_test::RawDb;
using prefs_test::TempDir;
namespace fs = std::filesystem;

// The child: never returns. Resumes from the stored counter (first making s match n, itself a
// consistent committed state), then counts up forever.
[[noreturn]] void WriterChild(const fs::path& file, int reportFd) {
  try {
    auto store = PrefStore::Open(file);
    std::int32_t i = store->GetInt("n", 0);
    store->SetString("s", std::to_string(i));
    for (;;) {
      if (::write(reportFd, &i, sizeof i) != sizeof i) ::_exit(3);
      ++i;
      store->SetInt("n", i);
      store->SetString("s", std::to_string(i));
    }
  } catch (...) {
    ::_exit(2);
  }
}

// Reads every complete report available within `deadline` (or until EOF); returns the last one.
void DrainReports(int fd, std::optional<std::int32_t>& last, std::chrono::steady_clock::time_point deadline,
                  bool untilEof) {
  std::int32_t buffer[1024];
  std::size_t partial = 0;  // reports are 4 bytes, written atomically, but read in any chunk size
  char* bytes = reinterpret_cast<char*>(buffer);
  for (;;) {
    int timeout = 1000;
    if (!untilEof) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
      if (left.count() <= 0) return;
      timeout = static_cast<int>(left.count());
    }
    pollfd p{fd, POLLIN, 0};
    const int ready = ::poll(&p, 1, timeout);
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) return;
    const ssize_t n = ::read(fd, bytes + partial, sizeof buffer - partial);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;  // EOF: the child is gone
    const std::size_t total = partial + static_cast<std::size_t>(n);
    const std::size_t whole = total / sizeof(std::int32_t);
    if (whole > 0) last = buffer[whole - 1];
    partial = total % sizeof(std::int32_t);
    std::memmove(bytes, bytes + whole * sizeof(std::int32_t), partial);
  }
}

TEST(PrefStoreCrashTest, SigkillNeverLosesACommittedWrite) {
  TempDir dir;
  const fs::path file = dir / "prefs.sqlite3";
  const unsigned seed = std::random_device{}();
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> killAfterMs(1, 30);

  int previousN = 0;
  int roundsWithProgress = 0;
  constexpr int kRounds = 15;
  for (int round = 0; round < kRounds; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(fds[0]);
      WriterChild(file, fds[1]);
    }
    ::close(fds[1]);

    std::optional<std::int32_t> lastReported;
    const auto killAt = std::chrono::steady_clock::now() + std::chrono::milliseconds(killAfterMs(random));
    DrainReports(fds[0], lastReported, killAt, false);
    ASSERT_EQ(::kill(child, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    DrainReports(fds[0], lastReported, {}, true);
    ::close(fds[0]);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        << "the writer ended by itself (status " << status << ")";

    // Reopen as the game would after the crash.
    auto store = PrefStore::Open(file);
    ASSERT_TRUE(store->MovedAsideTo().empty()) << "the store was found damaged after SIGKILL";
    const int n = store->GetInt("n", 0);
    const std::string s = store->GetString("s", "<none>");
    {
      RawDb raw(file);  // same file, same log, independent connection
      EXPECT_EQ(raw.One("PRAGMA integrity_check"), "ok");
    }
    store.reset();

    EXPECT_GE(n, previousN) << "a committed value went back";
    if (lastReported) {
      const int last = *lastReported;
      EXPECT_GE(n, last) << "lost a write the child reported as committed";
      EXPECT_LE(n, last + 1);
      if (n == last) EXPECT_EQ(s, std::to_string(n)) << "s was committed before " << last << " was reported";
      else EXPECT_TRUE(s == std::to_string(n) || s == std::to_string(n - 1)) << "n " << n << " s " << s;
      if (last > previousN) ++roundsWithProgress;
    } else {  // killed before its first report: the state is whatever an earlier round (or the fix-up) left
      EXPECT_TRUE(s == "<none>" || s == std::to_string(n) || s == std::to_string(n - 1)) << "n " << n << " s " << s;
    }
    previousN = n;
  }
  EXPECT_GT(previousN, 0) << "the writer never got to write";
  EXPECT_GT(roundsWithProgress, 0);
  RecordProperty("final_counter", previousN);
}

}  // namespace
}  // namespace wopple
