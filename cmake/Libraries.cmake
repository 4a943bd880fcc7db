# Every outside library, as a target named lib::NAME. All come from packages.txt.
#
# HEADERS names what an #include <...> of the library starts with. The game may include only those
# of the libraries marked EVERYWHERE; it reaches the others through the engine, and ./check holds it
# to that with the list of headers that this file writes to build/<preset>/libraries.txt.

find_package(PkgConfig REQUIRED)

# Takes only what is needed to find and link a package. Its compiler switches are left out, since
# they would not agree with the precompiled header.
function(vireluna_library name)
  cmake_parse_arguments(ARG "EVERYWHERE" "" "PACKAGES;LINK;HEADERS" ${ARGN})
  if(NOT ARG_HEADERS)
    message(FATAL_ERROR "lib::${name} needs the HEADERS that its includes start with")
  endif()
  add_library(lib::${name} INTERFACE IMPORTED GLOBAL)
  target_link_libraries(lib::${name} INTERFACE ${ARG_LINK})
  if(ARG_PACKAGES)
    pkg_check_modules(${name} REQUIRED QUIET ${ARG_PACKAGES})
    target_include_directories(lib::${name} INTERFACE ${${name}_INCLUDE_DIRS})
    target_link_libraries(lib::${name} INTERFACE ${${name}_LINK_LIBRARIES})
  endif()
  set(reach engine)
  if(ARG_EVERYWHERE)
    set(reach everywhere)
  endif()
  list(JOIN ARG_HEADERS " " headers)
  set_property(GLOBAL APPEND_STRING PROPERTY vireluna_headers "${name} ${reach} ${headers}\n")
endfunction()

vireluna_library(bullet PACKAGES bullet-float64 HEADERS bt Bullet LinearMath/)
vireluna_library(cli11 PACKAGES CLI11 HEADERS CLI/)
vireluna_library(crypto PACKAGES libcrypto HEADERS openssl/)
vireluna_library(curl PACKAGES libcurl HEADERS curl/)
vireluna_library(fmt PACKAGES fmt HEADERS fmt/ EVERYWHERE)
vireluna_library(freetype PACKAGES freetype2 HEADERS ft2build.h freetype/)
vireluna_library(gles PACKAGES glesv2 HEADERS GLES KHR/)
vireluna_library(glm PACKAGES glm HEADERS glm/ EVERYWHERE)
vireluna_library(httplib PACKAGES cpp-httplib HEADERS httplib.h)
vireluna_library(lua PACKAGES lua5.4-c++ HEADERS lua lauxlib.h)
vireluna_library(meshoptimizer LINK meshoptimizer HEADERS meshoptimizer.h)
vireluna_library(notify PACKAGES libnotify HEADERS libnotify/)
vireluna_library(recast LINK Recast Detour DetourTileCache HEADERS recastnavigation/)
vireluna_library(sdl PACKAGES sdl2 HEADERS SDL)
vireluna_library(sdl_image PACKAGES SDL2_image HEADERS SDL_image.h)
vireluna_library(sdl_mixer PACKAGES SDL2_mixer HEADERS SDL_mixer.h)
vireluna_library(secret PACKAGES libsecret-1 HEADERS libsecret/)
vireluna_library(spdlog PACKAGES spdlog HEADERS spdlog/)
vireluna_library(tinygltf LINK tinygltf HEADERS tiny_gltf.h)
vireluna_library(zip PACKAGES libzip HEADERS zip)

get_property(headers GLOBAL PROPERTY vireluna_headers)
file(CONFIGURE OUTPUT libraries.txt CONTENT "${headers}")
