#include "KillingVfs.h"

#include <signal.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cstring>
#include <stdexcept>

namespace wopple::testing {
namespace {

// The store's own files: "prefs.sqlite3", its "-wal" log and "-journal". (The -shm index is
// mapped memory, not written through the file layer, and is rebuilt from the log after a crash.)
constexpr const char* kStoreFile = "prefs.sqlite3";

sqlite3_vfs* real = nullptr;
sqlite3_vfs shim;
long writes = 0;
long killAt = 0;

struct ShimFile {
  sqlite3_file base;
  sqlite3_file* real;  // the system layer's file, right after this one in the same allocation
  bool store;
};

sqlite3_file* Real(sqlite3_file* f) { return reinterpret_cast<ShimFile*>(f)->real; }

// Every change of a store file's bytes is a write point.
void Count(sqlite3_file* f) {
  if (!reinterpret_cast<ShimFile*>(f)->store) return;
  if (++writes == killAt) ::kill(::getpid(), SIGKILL);
}

int Close(sqlite3_file* f) { return Real(f)->pMethods->xClose(Real(f)); }
int Read(sqlite3_file* f, void* b, int n, sqlite3_int64 o) { return Real(f)->pMethods->xRead(Real(f), b, n, o); }
int Write(sqlite3_file* f, const void* b, int n, sqlite3_int64 o) {
  Count(f);
  return Real(f)->pMethods->xWrite(Real(f), b, n, o);
}
int Truncate(sqlite3_file* f, sqlite3_int64 size) {
  Count(f);
  return Real(f)->pMethods->xTruncate(Real(f), size);
}
int Sync(sqlite3_file* f, int flags) { return Real(f)->pMethods->xSync(Real(f), flags); }
int FileSize(sqlite3_file* f, sqlite3_int64* size) { return Real(f)->pMethods->xFileSize(Real(f), size); }
int Lock(sqlite3_file* f, int level) { return Real(f)->pMethods->xLock(Real(f), level); }
int Unlock(sqlite3_file* f, int level) { return Real(f)->pMethods->xUnlock(Real(f), level); }
int CheckReservedLock(sqlite3_file* f, int* out) { return Real(f)->pMethods->xCheckReservedLock(Real(f), out); }
int FileControl(sqlite3_file* f, int op, void* arg) { return Real(f)->pMethods->xFileControl(Real(f), op, arg); }
int SectorSize(sqlite3_file* f) { return Real(f)->pMethods->xSectorSize(Real(f)); }
int DeviceCharacteristics(sqlite3_file* f) { return Real(f)->pMethods->xDeviceCharacteristics(Real(f)); }
int ShmMap(sqlite3_file* f, int region, int size, int extend, void volatile** p) {
  return Real(f)->pMethods->xShmMap(Real(f), region, size, extend, p);
}
int ShmLock(sqlite3_file* f, int offset, int n, int flags) {
  return Real(f)->pMethods->xShmLock(Real(f), offset, n, flags);
}
void ShmBarrier(sqlite3_file* f) { Real(f)->pMethods->xShmBarrier(Real(f)); }
int ShmUnmap(sqlite3_file* f, int deleteFlag) { return Real(f)->pMethods->xShmUnmap(Real(f), deleteFlag); }
int Fetch(sqlite3_file* f, sqlite3_int64 o, int n, void** p) { return Real(f)->pMethods->xFetch(Real(f), o, n, p); }
int Unfetch(sqlite3_file* f, sqlite3_int64 o, void* p) { return Real(f)->pMethods->xUnfetch(Real(f), o, p); }

const sqlite3_io_methods kMethods{3,         Close,      Read,        Write,     Truncate,   Sync,
                                  FileSize,  Lock,       Unlock,      CheckReservedLock,     FileControl,
                                  SectorSize, DeviceCharacteristics, ShmMap, ShmLock, ShmBarrier,
                                  ShmUnmap,  Fetch,      Unfetch};

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
  auto* f = reinterpret_cast<ShimFile*>(file);
  f->real = reinterpret_cast<sqlite3_file*>(f + 1);
  f->store = name != nullptr && std::strstr(name, kStoreFile) != nullptr;
  const int rc = real->xOpen(real, name, f->real, flags, outFlags);
  // The system layer sets its methods only on files it opened; SQLite closes only those.
  file->pMethods = f->real->pMethods != nullptr ? &kMethods : nullptr;
  return rc;
}

}  // namespace

void KillingVfs::Install() {
  if (real != nullptr) return;
  real = sqlite3_vfs_find(nullptr);
  if (real == nullptr || real->iVersion < 3) throw std::runtime_error("no system file layer for SQLite");
  shim = *real;  // everything but opening files is the system layer's own, with its own data
  shim.zName = "wopple-killing";
  shim.pNext = nullptr;
  shim.szOsFile = static_cast<int>(sizeof(ShimFile)) + real->szOsFile;
  shim.xOpen = Open;
  if (sqlite3_vfs_register(&shim, 1) != SQLITE_OK) throw std::runtime_error("cannot install the SQLite shim");
}

void KillingVfs::Arm(long at) {
  writes = 0;
  killAt = at;
}

long KillingVfs::Writes() { return writes; }

}  // namespace wopple::testing
