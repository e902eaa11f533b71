# Every dependency comes from a Debian package that scripts/deps installs.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(ZLIB REQUIRED)
find_package(nlohmann_json 3 REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_path(ASIO_INCLUDE_DIR asio.hpp REQUIRED)
pkg_check_modules(SQLCIPHER REQUIRED IMPORTED_TARGET sqlcipher)
# Tweeny (header-only, in the system include path): its easing functions serve engine/tween.
find_path(TWEENY_INCLUDE_DIR tweeny/easing.h REQUIRED)
# The HTTP client: libcurl (OpenSSL flavour) and stb for decoding and encoding images.
pkg_check_modules(CURL REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(STB REQUIRED IMPORTED_TARGET stb)
# Paho MQTT C, the asynchronous client with TLS.
find_package(eclipse-paho-mqtt-c REQUIRED)
# Bullet, single precision (bullet.pc, not bullet-float64.pc): the physics scene's collision world.
pkg_check_modules(BULLET REQUIRED IMPORTED_TARGET bullet)
# Recast (navmesh baking) and Detour (navmesh queries, path corridors; DetourCrowd holds the
# corridor and the crowd the navigation benchmark compares against).
find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
find_library(RECAST_LIBRARY Recast REQUIRED)
find_library(DETOUR_LIBRARY Detour REQUIRED)
find_library(DETOUR_CROWD_LIBRARY DetourCrowd REQUIRED)
add_library(tomb_recast INTERFACE)
target_include_directories(tomb_recast SYSTEM INTERFACE ${RECAST_INCLUDE_DIR})
target_link_libraries(tomb_recast INTERFACE ${DETOUR_CROWD_LIBRARY} ${DETOUR_LIBRARY} ${RECAST_LIBRARY})

if(TOMB_BUILD_TESTS)
  find_package(GTest REQUIRED)
  include(GoogleTest)
  # The HTTP client's tests serve real requests on 127.0.0.1.
  pkg_check_modules(CPPHTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
endif()
if(TOMB_BUILD_BENCH)
  find_package(benchmark REQUIRED)
endif()
