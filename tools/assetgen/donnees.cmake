# Run by the build (cmake -P): puts the game's data into JEU, from a cache outside the build
# shared by every clone on this machine, else by running the generator and keeping its output
# there. The key is the generator's sources, the font, the tools it calls and the compiler: a
# change to any of them generates afresh. Arguments (-D): GENERATEUR, SOURCES (its folder),
# SOURCES_JEU (the game's files it compiles in, separated by |), JEU, STAMP, POLICE, OUTILS (the external
# programs), COMPILATEUR. VASH_CACHE in the environment names the cache's folder (default:
# $XDG_CACHE_HOME/vashmire, else ~/.cache/vashmire).
cmake_minimum_required(VERSION 3.25)

string(REPLACE "|" ";" SOURCES_JEU "${SOURCES_JEU}")
file(GLOB sources ${SOURCES}/*.cpp ${SOURCES}/*.h ${SOURCES}/*.cmake ${SOURCES}/CMakeLists.txt)
list(SORT sources)
set(empreinte "${COMPILATEUR}\n")
foreach(f IN LISTS sources SOURCES_JEU POLICE)
  file(SHA256 ${f} h)
  get_filename_component(nom ${f} NAME)
  string(APPEND empreinte "${nom} ${h}\n")
endforeach()
foreach(outil IN LISTS OUTILS)
  execute_process(COMMAND ${outil} --version OUTPUT_VARIABLE v ERROR_VARIABLE v)
  string(APPEND empreinte "${v}")
endforeach()
string(SHA256 cle "${empreinte}")
string(SUBSTRING ${cle} 0 16 cle)

if(DEFINED ENV{VASH_CACHE})
  set(racine $ENV{VASH_CACHE})
elseif(DEFINED ENV{XDG_CACHE_HOME})
  set(racine $ENV{XDG_CACHE_HOME}/vashmire)
elseif(DEFINED ENV{HOME})
  set(racine $ENV{HOME}/.cache/vashmire)
endif()

function(genere dossier)
  execute_process(COMMAND ${GENERATEUR} ${dossier} ${dossier}/.assetgen.stamp ${POLICE}
                  RESULT_VARIABLE r)
  if(NOT r EQUAL 0)
    file(REMOVE_RECURSE ${provisoire})
    message(FATAL_ERROR "the data generator failed (${r})")
  endif()
endfunction()

set(entree ${racine}/donnees-${cle})
string(RANDOM LENGTH 8 hasard)
set(provisoire ${entree}.${hasard})
if(racine AND NOT EXISTS ${entree}/.complet)
  execute_process(COMMAND ${CMAKE_COMMAND} -E make_directory ${provisoire} RESULT_VARIABLE r
                  ERROR_QUIET)
  if(r EQUAL 0)
    genere(${provisoire})
    file(TOUCH ${provisoire}/.complet)
    # Another clone may have filled the same entry meanwhile: its copy is as good as ours.
    file(RENAME ${provisoire} ${entree} RESULT r)
    file(REMOVE_RECURSE ${provisoire})
  endif()
endif()

if(racine AND EXISTS ${entree}/.complet)
  message(STATUS "The game's data from the cache ${entree}")
  file(COPY ${entree}/ DESTINATION ${JEU} PATTERN .complet EXCLUDE PATTERN .assetgen.stamp EXCLUDE)
  file(TOUCH ${entree}/.complet)
  # Entries unused for a month go.
  string(TIMESTAMP maintenant "%s" UTC)
  file(GLOB entrees LIST_DIRECTORIES true ${racine}/donnees-????????????????)
  foreach(autre IN LISTS entrees)
    file(TIMESTAMP ${autre}/.complet vu "%s" UTC)
    if(vu)
      math(EXPR age "${maintenant} - ${vu}")
      if(age GREATER 2592000)
        file(REMOVE_RECURSE ${autre})
      endif()
    endif()
  endforeach()
else()
  genere(${JEU})
endif()
file(WRITE ${STAMP} "generated\n")
