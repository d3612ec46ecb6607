# The browser's program: vashmire.js and vashmire.wasm, started by the page (dist/web) once the
# player clicks and the saves are read back from the browser's storage. The game's data comes
# as a package of its own (scripts/build-web).
set_target_properties(vashmire PROPERTIES SUFFIX ".js")
# Emscripten's minifier crashes on its own page template here, and our page is our own: the
# library functions that SDL's audio and main loop call from JavaScript are named by hand.
file(WRITE ${CMAKE_BINARY_DIR}/fonctions_js.json "[\"$autoResumeAudioContext\", \"$dynCall\"]")
target_link_options(
  vashmire PRIVATE
  -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=268435456
  -sINVOKE_RUN=0 -sEXIT_RUNTIME=0 -sFORCE_FILESYSTEM=1 -lidbfs.js
  -sEXPORTED_FUNCTIONS=_main,_vash_commande,_vash_etat,_vash_reglages
  -sEXPORTED_RUNTIME_METHODS=callMain,FS,ENV,ccall,cwrap,addRunDependency,removeRunDependency
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_BINARY_DIR}/fonctions_js.json
  -sENVIRONMENT=web)
