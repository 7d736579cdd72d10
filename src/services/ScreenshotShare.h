#pragma once
#include <string>

#include "platform/engine/Routine.h"

namespace wopple {

class World;

inline constexpr const char* SHARED_IMAGE_NAME = "shared img.png";
inline constexpr const char* SHARE_SUBJECT = "Wopple Ball - Skimtrek";
inline constexpr const char* SHARE_TEXT = "See my new record in Wopple Ball!";
inline constexpr const char* SHARE_NOTICE_TITLE = "Shared";

// The share routine of the main menu and the results panel, the same for both:
//   Routine TakeSSAndShare() { return wopple::TakeSSAndShare(world()); }
// At the end of this frame it captures the whole screen as drawn (3D and interface, the tapped
// panel included); the picture is written as "shared img.png" in the application's cache folder
// (replacing the last one) off the frame, and once the file is whole, on a later frame, it is
// handed with the share subject and text to the share sheet (`text` after the share text, as the
// results panel's track code), and a notice says where it went:
// "Picture saved to <path> and copied" (without "and copied" when the clipboard refused it).
// A failed write shares nothing.
Routine TakeSSAndShare(World& world, std::string text = {});
std::string SharedPictureText(const std::string& path, bool copied);

}  // namespace wopple
