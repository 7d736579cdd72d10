#pragma once

namespace wopple::detail {

// The one SDL_mixer device of the process, shared by the Audio service and the sound loader and
// opened in the clip format. Opening tries the system's driver, then SDL's silent dummy driver.
// Each successful Acquire is matched by a Release; the last Release closes the device.
// `silentIsEnough` (decoding only) opens the dummy driver straight away when nothing is open, so
// loading sounds never takes the real device.
bool AcquireMixer(bool silentIsEnough = false);
void ReleaseMixer();
// The SDL audio driver in use, or "" when closed.
const char* MixerDriver();

}  // namespace wopple::detail
