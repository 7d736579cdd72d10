#pragma once

namespace wopple {

// The two preview scenes behind the menus share their behaviours; they differ only where the
// main-menu scene follows the main camera and goes for good once the first run starts.
enum class PreviewScene { MainMenu, BallCollection };

}  // namespace wopple
