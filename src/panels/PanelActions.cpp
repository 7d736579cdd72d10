#include "panels/PanelActions.h"

namespace wopple {

void ChangeTrackTheme() {}

}  // namespace wopple
