#include "platform/content/AnimationLoader.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/content/JsonAsset.h"
#include "platform/engine/Animation.h"

namespace wopple {

using nlohmann::json;

namespace {

using Bad = AssetProblem;

const json& Need(const json& j, const char* key, bool (json::*is)() const noexcept, const std::string& where,
                 const char* what) {
  if (!j.is_object() || !j.contains(key) || !(j[key].*is)()) throw Bad(where + "\"" + key + "\" must be " + what);
  return j[key];
}

// A key content may leave out: `out` keeps its default then.
template <class T>
void Optional(const json& j, const char* key, bool (json::*is)() const noexcept, const std::string& where,
              const char* what, T& out) {
  if (j.contains(key)) out = Need(j, key, is, where, what).get<T>();
}

std::vector<std::string> Names(const json& j, const char* key) {
  std::vector<std::string> out;
  if (!j.contains(key)) return out;
  if (!j[key].is_array()) throw Bad(std::string("\"") + key + "\" must be an array of names");
  for (const json& n : j[key]) {
    if (!n.is_string()) throw Bad(std::string("\"") + key + "\" must be an array of names");
    out.push_back(n);
  }
  return out;
}

AnimationTrack ReadTrack(const json& j, const std::string& where) {
  AnimationTrack t;
  Optional(j, "path", &json::is_string, where, "a string", t.path);
  const std::string property = Need(j, "property", &json::is_string, where, "a string");
  if (property == "localPosition") t.property = AnimationTrack::Property::LocalPosition;
  else if (property == "localEulerAngles") t.property = AnimationTrack::Property::LocalEulerAngles;
  else if (property == "localScale") t.property = AnimationTrack::Property::LocalScale;
  else throw Bad(where + "\"property\": unknown property \"" + property + "\"");
  const json& keys = Need(j, "keys", &json::is_array, where, "an array of [time, [x, y, z]]");
  for (const json& k : keys) {
    if (!k.is_array() || k.size() != 2 || !k[0].is_number() || !k[1].is_array() || k[1].size() != 3 ||
        !k[1][0].is_number() || !k[1][1].is_number() || !k[1][2].is_number())
      throw Bad(where + "\"keys\": key " + std::to_string(t.times.size()) + " is not [time, [x, y, z]] of numbers");
    const float time = k[0];
    if (!t.times.empty() && time < t.times.back())
      throw Bad(where + "\"keys\": times must rise (key " + std::to_string(t.times.size()) + ")");
    t.times.push_back(time);
    t.values.emplace_back(k[1][0].get<float>(), k[1][1].get<float>(), k[1][2].get<float>());
  }
  return t;
}

AnimationController Read(const json& j) {
  AnimationController c;
  c.triggers = Names(j, "triggers");
  c.bools = Names(j, "bools");
  const json& states = Need(j, "states", &json::is_array, "", "an array of states");
  for (size_t i = 0; i < states.size(); ++i) {
    const json& s = states[i];
    const std::string where = "states[" + std::to_string(i) + "]: ";
    AnimationState state;
    state.name = Need(s, "name", &json::is_string, where, "a string").get<std::string>();
    Optional(s, "length", &json::is_number, where, "a number", state.length);
    Optional(s, "loop", &json::is_boolean, where, "true or false", state.loop);
    Optional(s, "speed", &json::is_number, where, "a number", state.speed);
    if (s.contains("tracks")) {
      const json& tracks = Need(s, "tracks", &json::is_array, where, "an array");
      for (size_t k = 0; k < tracks.size(); ++k)
        state.tracks.push_back(ReadTrack(tracks[k], where + "tracks[" + std::to_string(k) + "]: "));
    }
    c.states.push_back(std::move(state));
  }
  if (c.states.empty()) throw Bad("\"states\" must hold at least one state");
  c.defaultState = c.states.front().name;
  Optional(j, "defaultState", &json::is_string, "", "a string", c.defaultState);
  if (!c.State(c.defaultState)) throw Bad("\"defaultState\": no state \"" + c.defaultState + "\"");
  if (j.contains("transitions")) {
    const json& ts = Need(j, "transitions", &json::is_array, "", "an array");
    for (size_t i = 0; i < ts.size(); ++i) {
      const std::string where = "transitions[" + std::to_string(i) + "]: ";
      AnimationTransition t;
      Optional(ts[i], "from", &json::is_string, where, "a string", t.from);
      t.to = Need(ts[i], "to", &json::is_string, where, "a string").get<std::string>();
      Optional(ts[i], "trigger", &json::is_string, where, "a string", t.trigger);
      Optional(ts[i], "bool", &json::is_string, where, "a string", t.boolName);
      Optional(ts[i], "value", &json::is_boolean, where, "true or false", t.boolValue);
      if (!t.from.empty() && !c.State(t.from)) throw Bad(where + "\"from\": no state \"" + t.from + "\"");
      if (!c.State(t.to)) throw Bad(where + "\"to\": no state \"" + t.to + "\"");
      if (!t.trigger.empty() && std::find(c.triggers.begin(), c.triggers.end(), t.trigger) == c.triggers.end())
        throw Bad(where + "\"trigger\": \"" + t.trigger + "\" is not among \"triggers\"");
      if (!t.boolName.empty() && std::find(c.bools.begin(), c.bools.end(), t.boolName) == c.bools.end())
        throw Bad(where + "\"bool\": \"" + t.boolName + "\" is not among \"bools\"");
      c.transitions.push_back(std::move(t));
    }
  }
  return c;
}

}  // namespace

std::shared_ptr<void> LoadAnimation(const std::filesystem::path& file, std::string& error) {
  return LoadJsonAsset(file, error, [](const json& j) { return std::make_shared<AnimationController>(Read(j)); });
}

}  // namespace wopple
