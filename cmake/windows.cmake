enable_language(RC)
# The Windows program: a GUI program (no console window from Explorer; SDL2main turns WinMain's
# UTF-16 command line into main's UTF-8 arguments) with its icon, manifest and version inside.
# The icon is made by scripts/build-windows from the generated pictures: -DVASH_ICONE=<.ico>.
set(VASH_ICONE "" CACHE FILEPATH "The program's icon (.ico), put into vashmire.exe")
if(VASH_ICONE)
  set(VASH_RC_ICONE "1 ICON \"${VASH_ICONE}\"")
endif()
set(VASH_MANIFESTE ${CMAKE_SOURCE_DIR}/dist/windows/vashmire.manifest)
configure_file(${CMAKE_SOURCE_DIR}/dist/windows/vashmire.rc.in ${CMAKE_BINARY_DIR}/vashmire.rc @ONLY)
target_sources(vashmire PRIVATE ${CMAKE_BINARY_DIR}/vashmire.rc)
set_property(SOURCE ${CMAKE_BINARY_DIR}/vashmire.rc APPEND PROPERTY OBJECT_DEPENDS
             ${VASH_MANIFESTE} ${VASH_ICONE})
