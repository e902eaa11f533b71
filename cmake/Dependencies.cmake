# Every dependency comes from a Debian package that scripts/deps installs.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(ZLIB REQUIRED)
find_package(nlohmann_json 3 REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
pkg_check_modules(SQLCIPHER REQUIRED IMPORTED_TARGET sqlcipher)
# Paho MQTT C, the asynchronous client with TLS.
find_package(eclipse-paho-mqtt-c REQUIRED)

if(TOMB_BUILD_TESTS)
  find_package(GTest REQUIRED)
  include(GoogleTest)
endif()
if(TOMB_BUILD_BENCH)
  find_package(benchmark REQUIRED)
endif()
