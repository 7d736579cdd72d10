#include "platform/content/ContentJson.h"

#include <cmath>
#include <vector>

#include "platform/content/ContentFiles.h"
#include "platform/content/ContentLimits.h"

namespace wopple {

using nlohmann::json;

namespace {

// Builds the document from nlohmann's event parser (which keeps its own stack on the heap, so
// deep nesting cannot overflow ours), stopping at the first value beyond a limit and naming
// where it sits.
class LimitedBuilder {
 public:
  explicit LimitedBuilder(json& root) : root_(root) {}
  const std::string& error() const { return error_; }

  bool null() { return Add(nullptr); }
  bool boolean(bool v) { return Add(v); }
  bool number_integer(json::number_integer_t v) { return Add(v); }
  bool number_unsigned(json::number_unsigned_t v) { return Add(v); }
  bool number_float(json::number_float_t v, const std::string& text) {
    if (!std::isfinite(v) || std::abs(v) > limits::kMaxNumber) return Fail(text + " is too large a number");
    return Add(v);
  }
  bool string(std::string& v) {
    if (v.size() > limits::kMaxStringLength) return Fail(TooLong(v.size()));
    return Add(std::move(v));
  }
  bool binary(json::binary_t&) { return Fail("binary values are not JSON text"); }
  bool key(std::string& k) {
    if (k.size() > limits::kMaxStringLength) return Fail("a key: " + TooLong(k.size()));
    open_.back().key = std::move(k);
    return true;
  }
  bool start_object(std::size_t) { return Open(json::object()); }
  bool start_array(std::size_t) { return Open(json::array()); }
  bool end_object() { return Close(); }
  bool end_array() { return Close(); }
  bool parse_error(std::size_t, const std::string& token, const nlohmann::detail::exception& e) {
    if (e.id == 406) return Fail(token + " is too large a number");  // out_of_range.406: number overflow
    error_ = std::string("not valid JSON: ") + e.what();
    return false;
  }

 private:
  struct Level {
    json* value;
    std::string key;  // of the member being read, in an object
    std::size_t count = 0;
  };

  static std::string TooLong(std::size_t n) {
    return "a string of " + std::to_string(n) + " characters; at most " + std::to_string(limits::kMaxStringLength);
  }

  // Puts a value in its place; the place of a new container, or nullptr when a limit is passed.
  json* Place(json&& v) {
    if (open_.empty()) {
      root_ = std::move(v);
      return &root_;
    }
    Level& at = open_.back();
    if (at.count >= limits::kMaxItems) {
      Fail("more than " + std::to_string(limits::kMaxItems) + (at.value->is_array() ? " items" : " keys"), true);
      return nullptr;
    }
    ++at.count;
    if (at.value->is_array()) {
      at.value->push_back(std::move(v));
      return &at.value->back();
    }
    json& slot = (*at.value)[at.key];
    slot = std::move(v);
    return &slot;
  }
  bool Add(json&& v) { return Place(std::move(v)) != nullptr; }
  bool Open(json&& container) {
    if (open_.size() >= static_cast<std::size_t>(limits::kMaxJsonDepth))
      return Fail("nested deeper than " + std::to_string(limits::kMaxJsonDepth) + " levels");
    json* placed = Place(std::move(container));
    if (!placed) return false;
    open_.push_back({placed, {}, 0});
    return true;
  }
  bool Close() {
    open_.pop_back();
    return true;
  }

  // "objects[0].components[1].fieldOfView", the middle left out of a very deep one. `ofContainer`
  // names the open container itself rather than the item being read in it.
  std::string Where(bool ofContainer) const {
    std::vector<std::string> steps;
    for (std::size_t i = 0; i < open_.size(); ++i) {
      const bool last = i + 1 == open_.size();
      if (ofContainer && last) break;
      const Level& o = open_[i];
      // Below the last level the item being read is the open container just counted.
      if (o.value->is_array()) steps.push_back("[" + std::to_string(last ? o.count : o.count - 1) + "]");
      else steps.push_back((steps.empty() ? "" : ".") + o.key);
    }
    constexpr std::size_t kShown = 6;
    std::string out;
    for (std::size_t i = 0; i < steps.size(); ++i) {
      if (steps.size() > 2 * kShown && i == kShown) {
        out += "...";
        i = steps.size() - kShown;
      }
      out += steps[i];
    }
    return out;
  }
  bool Fail(const std::string& what, bool ofContainer = false) {
    const std::string where = Where(ofContainer);
    error_ = where.empty() ? what : where + ": " + what;
    return false;
  }

  json& root_;
  std::vector<Level> open_;
  std::string error_;
};

}  // namespace

std::optional<json> ParseContentJson(const std::string& text, std::string& error) {
  json root;
  LimitedBuilder builder(root);
  if (!json::sax_parse(text, &builder)) {
    error = builder.error().empty() ? "not valid JSON" : builder.error();
    return std::nullopt;
  }
  return root;
}

std::optional<json> ReadContentJson(const std::filesystem::path& file, std::string& error) {
  const auto text = ReadContentText(file, limits::kMaxJsonFileBytes, error);
  if (!text) return std::nullopt;
  return ParseContentJson(*text, error);
}

}  // namespace wopple
