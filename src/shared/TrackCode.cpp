#include "shared/TrackCode.h"

#include <cctype>
#include <chrono>

namespace wopple {

namespace {

// Crockford's base 32: a small table is all it takes, so no library is pulled in for it.
constexpr std::string_view kAlphabet = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
constexpr int kDataChars = 8;

int ValueOf(char c) {
  c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  if (c == 'O') c = '0';
  if (c == 'I' || c == 'L') c = '1';
  const size_t at = kAlphabet.find(c);
  return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

// Luhn mod N over the values, right to left from the last data character.
int CheckOf(const int (&values)[kDataChars]) {
  constexpr int n = 32;
  int sum = 0;
  bool twice = true;
  for (int i = kDataChars - 1; i >= 0; --i, twice = !twice) {
    int v = values[i] * (twice ? 2 : 1);
    sum += v / n + v % n;
  }
  return (n - sum % n) % n;
}

}  // namespace

std::string TrackCode(uint64_t seed) {
  int values[kDataChars];
  for (int i = kDataChars - 1; i >= 0; --i, seed >>= 5) values[i] = static_cast<int>(seed & 31);
  std::string code;
  for (int i = 0; i < kDataChars; ++i) {
    if (i == 4) code += '-';
    code += kAlphabet[static_cast<size_t>(values[i])];
  }
  code += '-';
  code += kAlphabet[static_cast<size_t>(CheckOf(values))];
  return code;
}

std::optional<uint64_t> ParseTrackCode(std::string_view code) {
  int values[kDataChars + 1];
  int count = 0;
  for (char c : code) {
    if (c == '-' || c == ' ') continue;
    const int v = ValueOf(c);
    if (v < 0 || count == kDataChars + 1) return std::nullopt;
    values[count++] = v;
  }
  if (count != kDataChars + 1) return std::nullopt;
  int data[kDataChars];
  uint64_t seed = 0;
  for (int i = 0; i < kDataChars; ++i) {
    data[i] = values[i];
    seed = seed << 5 | static_cast<uint64_t>(values[i]);
  }
  if (CheckOf(data) != values[kDataChars]) return std::nullopt;
  return seed;
}

uint64_t DailySeed(int64_t day) {
  // splitmix64 of the day, so neighbouring days get unrelated tracks.
  uint64_t z = static_cast<uint64_t>(day) * 0x9E3779B97F4A7C15ull + 0xD1B54A32D192ED03ull;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return (z ^ (z >> 31)) & kTrackSeedMask;
}

int64_t TodayUtc() {
  using namespace std::chrono;
  return floor<days>(system_clock::now()).time_since_epoch().count();
}

}  // namespace wopple
