// Preference store timings, on a store in a fresh temp folder (a real disk on a typical machine:
// set TMPDIR to choose another). Every write is its own committed transaction.

#include <unistd.h>

#include <charconv>
#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include <benchmark/benchmark.h>

#include "platform/prefs/PrefStore.h"

namespace {

namespace fs = std::filesystem;

class BenchStore {
public:
  BenchStore() {
    dir_ = fs::temp_directory_path() /
           ("wopple-prefs-bench-" + std::to_string(::getpid()) + "-" + std::to_string(std::random_device{}()));
    store_ = wopple::PrefStore::Open(dir_ / "prefs.sqlite3");
  }
  ~BenchStore() {
    store_.reset();
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  wopple::PrefStore& operator*() { return *store_; }
  wopple::PrefStore* operator->() { return store_.get(); }
  fs::path File() const { return dir_ / "prefs.sqlite3"; }

private:
  fs::path dir_;
  std::unique_ptr<wopple::PrefStore> store_;
};

// SetInt + GetInt of one key.
void BM_IntWriteRead(benchmark::State& state) {
  BenchStore store;
  int i = 0;
  for (auto _ : state) {
    store->SetInt("audio.volume", ++i);
    benchmark::DoNotOptimize(store->GetInt("audio.volume"));
  }
  if (store->GetInt("audio.volume") != i) state.SkipWithError("read back the wrong value");
}
BENCHMARK(BM_IntWriteRead);

// SetString + GetString of one key, a 24-character value that changes each time.
void BM_StringWriteRead(benchmark::State& state) {
  BenchStore store;
  std::string value = "player-name-000000000000";
  unsigned i = 0;
  for (auto _ : state) {
    std::to_chars(value.data() + 12, value.data() + value.size(), ++i);
    store->SetString("player.name", value);
    benchmark::DoNotOptimize(store->GetString("player.name"));
  }
  if (store->GetString("player.name") != value) state.SkipWithError("read back the wrong value");
}
BENCHMARK(BM_StringWriteRead);

// Reads alone (the common case in a frame).
void BM_IntRead(benchmark::State& state) {
  BenchStore store;
  store->SetInt("audio.volume", 80);
  for (auto _ : state) benchmark::DoNotOptimize(store->GetInt("audio.volume"));
}
BENCHMARK(BM_IntRead);

// A frame that wrote something: SetInt + Flush (an fsync of the write-ahead log).
void BM_IntWriteFlush(benchmark::State& state) {
  BenchStore store;
  int i = 0;
  for (auto _ : state) {
    store->SetInt("audio.volume", ++i);
    store->Flush();
  }
}
BENCHMARK(BM_IntWriteFlush);

// A frame that wrote nothing: Flush is a no-op.
void BM_IdleFlush(benchmark::State& state) {
  BenchStore store;
  store->SetInt("audio.volume", 80);
  store->Flush();
  for (auto _ : state) store->Flush();
}
BENCHMARK(BM_IdleFlush);

// Opening an existing store of 100 keys (includes the integrity check).
void BM_OpenExisting(benchmark::State& state) {
  BenchStore store;
  for (int i = 0; i < 100; ++i) store->SetString("key." + std::to_string(i), std::string(40, 'v'));
  for (auto _ : state) benchmark::DoNotOptimize(wopple::PrefStore::Open(store.File()));
}
BENCHMARK(BM_OpenExisting);

}  // namespace
