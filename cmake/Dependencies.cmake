# Libraries from Debian packages (installed by scripts/setup). Only src/platform links them.
find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)
find_package(PNG REQUIRED)
find_package(CURL REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(nlohmann_json 3 REQUIRED)
find_package(pugixml REQUIRED)

set(PLATFORM_PRIVATE_LIBS PNG::PNG CURL::libcurl OpenSSL::Crypto SQLite::SQLite3 nlohmann_json::nlohmann_json pugixml::pugixml)
set(PLATFORM_PRIVATE_INCLUDES)

# Password hashes of the local accounts (argon2id).
pkg_check_modules(SODIUM REQUIRED IMPORTED_TARGET libsodium)
list(APPEND PLATFORM_PRIVATE_LIBS PkgConfig::SODIUM)

# Content archives (kits, story bundles): ZIP read and written with libzip.
pkg_check_modules(LIBZIP REQUIRED IMPORTED_TARGET libzip)
list(APPEND PLATFORM_PRIVATE_LIBS PkgConfig::LIBZIP)

# cpp-httplib is header-only; tests use it for loopback servers.
find_path(HTTPLIB_INCLUDE_DIR httplib.h)

# The window backend: SDL2 with its text and sound companions.
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2 SDL2_ttf SDL2_mixer)
list(APPEND PLATFORM_PRIVATE_LIBS PkgConfig::SDL2)
