# How the WebAssembly program is linked: a page-driven program (the browser calls its frames) with a file
# system that the content package fills and the save folder's IndexedDB mount keeps.
set(web_shell ${CMAKE_SOURCE_DIR}/tools/web/shell)
target_link_options(wendelkin PRIVATE
  # Binaryen optimises the whole program at link time: clang's coroutine fault at -O2 is not there.
  -O3
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=134217728
  -sFORCE_FILESYSTEM=1 -lidbfs.js
  -sEXPORTED_RUNTIME_METHODS=[FS,IDBFS,callMain,addRunDependency,removeRunDependency]
  -sEXIT_RUNTIME=0 -sINVOKE_RUN=1
  # What SDL's browser audio asks of emscripten's script library.
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${web_shell}/library_funcs.json
  --pre-js ${web_shell}/pre.js)
set_property(TARGET wendelkin APPEND PROPERTY LINK_DEPENDS ${web_shell}/pre.js)
