#pragma once
// Keeps a rolling ball from hopping at the seams of abutting track pieces. Internal.

namespace wopple::physics {

// Installs Bullet's contact-added hook (process wide, stateless). A contact between a dynamic
// sphere body and a static or kinematic box whose normal lies within 45 degrees of one of the
// box's face normals gets exactly that face normal: at a seam the ball meets the flat top of the
// next piece, not its edge.
void InstallSmoothContacts();

}  // namespace wopple::physics
