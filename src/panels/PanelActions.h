#pragma once

namespace wopple {

// A new track look for a retry or a continuation (the main menu's start keeps the launch's).
void ChangeTrackTheme();

}  // namespace wopple
