# Every dependency comes from a Debian package that scripts/deps installs.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(ZLIB REQUIRED)
find_package(nlohmann_json 3 REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
pkg_check_modules(SQLCIPHER REQUIRED IMPORTED_TARGET sqlcipher)
# The HTTP client: libcurl (OpenSSL flavour) and stb for decoding and encoding images.
pkg_check_modules(CURL REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(STB REQUIRED IMPORTED_TARGET stb)

if(TOMB_BUILD_TESTS)
  find_package(GTest REQUIRED)
  include(GoogleTest)
  # The HTTP client's tests serve real requests on 127.0.0.1.
  pkg_check_modules(CPPHTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
endif()
if(TOMB_BUILD_BENCH)
  find_package(benchmark REQUIRED)
endif()
