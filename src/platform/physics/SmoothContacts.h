#pragma once
// Keeps a body that slides over abutting boxes (a ball on track pieces) from hopping at the seams.
// Internal.

namespace wopple::physics {

// Installs Bullet's contact-added hook (process wide, stateless). A contact between a dynamic body
// with `smoothContacts` set and a static or kinematic box whose normal lies within 45 degrees of
// one of the box's face normals gets exactly that face normal: at a seam the body meets the flat
// top of the next piece, not its edge.
void InstallSmoothContacts();

}  // namespace wopple::physics
