# The browser build (emcmake cmake -DVASH_WEB_PREFIX=<folder>): the libraries come from the
# prefix that scripts/web-libs builds, linked by the full path of their archives (emcc takes
# -lSDL2_mixer for one of its own ports, which Debian's emscripten does not have). SDL2_ttf and
# libepoxy are not needed: the page is the launcher, WebGL needs no loader.
set(VASH_WEB_PREFIX "" CACHE PATH "Prefix of the browser build's libraries (scripts/web-libs)")
if(NOT EXISTS ${VASH_WEB_PREFIX}/lib/libSDL2.a)
  message(FATAL_ERROR "no SDL2 for the browser in '${VASH_WEB_PREFIX}': run scripts/web-libs")
endif()

# C++ exceptions are caught (the game's own fallbacks and CLI11 rely on them).
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

function(vash_web_bibliotheque cible archive inclusions)
  add_library(${cible} STATIC IMPORTED GLOBAL)
  set_target_properties(${cible} PROPERTIES IMPORTED_LOCATION ${VASH_WEB_PREFIX}/lib/${archive}
                                            INTERFACE_INCLUDE_DIRECTORIES "${inclusions}")
endfunction()
vash_web_bibliotheque(PkgConfig::SDL2 libSDL2.a ${VASH_WEB_PREFIX}/include/SDL2)
vash_web_bibliotheque(PkgConfig::SDL2_MIXER libSDL2_mixer.a ${VASH_WEB_PREFIX}/include/SDL2)
vash_web_bibliotheque(PkgConfig::STB libstb.a ${VASH_WEB_PREFIX}/include/stb)
vash_web_bibliotheque(PkgConfig::INIH libinih.a ${VASH_WEB_PREFIX}/include)
foreach(entetes nlohmann_json::nlohmann_json CLI11::CLI11)
  add_library(${entetes} INTERFACE IMPORTED GLOBAL)
  set_target_properties(${entetes} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES
                                              ${VASH_WEB_PREFIX}/include)
endforeach()
