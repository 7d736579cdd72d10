# The Debian package, made by `cpack -G DEB` from the install rules of packaging/.
# The application id names the menu entry, the metainfo and the icon alike.
set(WOPPLE_APP_ID "org.wopple.Wopple")
set(WOPPLE_MAINTAINER "Wopple developers <wopple@example.org>" CACHE STRING "Maintainer of the Debian package")

set(CPACK_PACKAGE_NAME wopple)
set(CPACK_PACKAGE_VENDOR "Wopple developers")
set(CPACK_PACKAGE_CONTACT "${WOPPLE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "portrait 3D endless ball game")
set(CPACK_PACKAGE_DESCRIPTION "The ball rolls forward by itself along a track laid from pre-built
segments; a sideways drag of the mouse, the arrow keys or a gamepad steer it,
jumper pads throw it over walls and holes, and an obstacle ends the run.
Diamonds collected on the way unlock new balls, and a ladder of missions
pays more.")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${WOPPLE_MAINTAINER}")
# The libraries the binary links come from dpkg-shlibdeps; these it opens at run time instead:
# the OpenGL and EGL drivers behind libepoxy, the fonts it draws its text with (through
# fontconfig): DejaVu Sans for small text, League Spartan for titles, scores and buttons, and
# librsvg (with cairo), opened when a sprite is first rasterised.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libgl1, libegl1, libgl1-mesa-dri, libegl-mesa0, fonts-dejavu-core, fonts-league-spartan, librsvg2-2, libcairo2")
# Every folder the package makes is 0755, whatever the umask of the one who builds it.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
include(CPack)
