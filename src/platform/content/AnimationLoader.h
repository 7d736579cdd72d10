#pragma once
#include <filesystem>
#include <memory>
#include <string>

namespace wopple {

// Reads an animation controller (animations/<name>.json):
// {"defaultState": "Idle", "triggers": ["Start"], "bools": ["playLeftButtonAnim"],
//  "states": [{"name": "Idle", "length": 1, "loop": true, "speed": 1,
//              "tracks": [{"path": "Lid", "property": "localEulerAngles", "keys": [[0, [0, 0, 0]], [1, [0, 90, 0]]]}]}],
//  "transitions": [{"from": "Idle", "to": "Open", "trigger": "Start"}, {"from": "Open", "to": "Idle"}]}
// A transition with no trigger and no bool happens when its state's clip has played to the end.
// On a problem returns nullptr and names the field in `error`.
std::shared_ptr<void> LoadAnimation(const std::filesystem::path& file, std::string& error);

}  // namespace wopple
