#pragma once
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <iostream>

// A SQLite file layer over the system's own that counts the writes made to the progress store's
// files (the database and its -wal log) and kills the process with SIGKILL just before a chosen
// one, as a player's kill at that very instant would. Debian ships SQLite's own test layers only
// as sources, so this small shim is ours.

namespace wopple::testing {

struct KillingVfs {
  // Makes the shim SQLite's default, once per process; later opens of any database go through it.
  static void Install();
  // From now on, counts the store's writes from 0 and dies just before write number `killAt`
  // (0: counts only, never dies).
  static void Arm(long killAt);
  // The store's writes since the last Arm.
  static long Writes();
};

// Runs `body` in a child process (which ends when it returns, or dies on a kill); gives its wait
// status.
inline int InChild(const std::function<void()>& body) {
  std::cout.flush();
  const pid_t child = ::fork();
  if (child == 0) {
    body();
    ::_exit(0);
  }
  int status = -1;
  if (child > 0) ::waitpid(child, &status, 0);
  return status;
}

}  // namespace wopple::testing
