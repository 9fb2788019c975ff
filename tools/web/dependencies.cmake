# The WebAssembly build's libraries, built by tools/web/build-deps.sh into WENDELKIN_WEB_DEPS, under the same
# target names the desktop build finds on the system, so the rest of the build does not tell them apart.
if(NOT WENDELKIN_WEB_DEPS)
  message(FATAL_ERROR "WENDELKIN_WEB_DEPS must name the prefix tools/web/build-deps.sh printed")
endif()
set(web_lib ${WENDELKIN_WEB_DEPS}/lib)
set(web_include ${WENDELKIN_WEB_DEPS}/include)

function(wendelkin_web_library target)
  cmake_parse_arguments(arg "" "" "LIBS;INCLUDES;DEFINES" ${ARGN})
  add_library(${target} INTERFACE IMPORTED GLOBAL)
  set(libs)
  foreach(lib IN LISTS arg_LIBS)
    list(APPEND libs ${web_lib}/${lib})
  endforeach()
  set_target_properties(${target} PROPERTIES
    INTERFACE_LINK_LIBRARIES "${libs}"
    INTERFACE_INCLUDE_DIRECTORIES "${web_include};${arg_INCLUDES}"
    INTERFACE_COMPILE_DEFINITIONS "${arg_DEFINES}")
endfunction()

wendelkin_web_library(SDL2::SDL2 LIBS libSDL2.a INCLUDES ${web_include}/SDL2)
wendelkin_web_library(SDL2_image::SDL2_image LIBS libSDL2_image.a)
wendelkin_web_library(SDL2_ttf::SDL2_ttf LIBS libSDL2_ttf.a libfreetype.a)
wendelkin_web_library(SDL2_mixer::SDL2_mixer LIBS libSDL2_mixer.a)
wendelkin_web_library(box2d::box2d LIBS libbox2d.a)
wendelkin_web_library(SQLite::SQLite3 LIBS libsqlite3.a)
wendelkin_web_library(OpenSSL::Crypto LIBS libcrypto.a)
wendelkin_web_library(nlohmann_json::nlohmann_json)
# fmt and spdlog as header-only libraries: nothing to build for them.
wendelkin_web_library(fmt::fmt DEFINES FMT_HEADER_ONLY)
wendelkin_web_library(spdlog::spdlog DEFINES SPDLOG_FMT_EXTERNAL FMT_HEADER_ONLY)
# No fontconfig in a browser (fonts come in the content package) and no threads in the page.
add_library(Fontconfig::Fontconfig INTERFACE IMPORTED GLOBAL)
add_library(Threads::Threads INTERFACE IMPORTED GLOBAL)
# What emscripten's libc++ 14 lacks of C++17 (tools/web/compat/libcxx14.h), in every file of the web build.
add_compile_options(-include ${CMAKE_CURRENT_LIST_DIR}/compat/libcxx14.h)
# Its coroutine names live in std::experimental (lent into std by platform/core/coroutine_compat.h); clang 14
# notes that each time.
add_compile_options(-Wno-deprecated-experimental-coroutine)
# Coroutines hand over to one another by tail calls (symmetric transfer): every browser of the last years has
# WebAssembly tail calls.
add_compile_options(-mtail-call)
add_link_options(-mtail-call)
