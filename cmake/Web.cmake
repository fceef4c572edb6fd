# The browser build of the moonpuffs executable: moonpuffs.js and moonpuffs.wasm, started by the page
# (tools/web/shell.html) once its data and the SVG renderer are loaded; tools/web.sh makes the site.
set_target_properties(moonpuffs PROPERTIES SUFFIX ".js")
target_link_options(moonpuffs PRIVATE
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=134217728
  -sFORCE_FILESYSTEM=1 -lidbfs.js
  -sMIN_WEBGL_VERSION=1 -sMAX_WEBGL_VERSION=2
  -sENVIRONMENT=web -sEXIT_RUNTIME=0
  "-sEXPORTED_RUNTIME_METHODS=['FS','UTF8ToString','ccall','addRunDependency','removeRunDependency','ENV']"
  "-sEXPORTED_FUNCTIONS=['_main','_malloc','_free']"
  # SDL's audio calls these library helpers from its own JavaScript.
  # (a file: their names start with a dollar sign, which the build's shell would expand)
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_SOURCE_DIR}/tools/web/library-funcs.json
  --pre-js ${CMAKE_SOURCE_DIR}/tools/web/pre.js)
set_property(TARGET moonpuffs APPEND PROPERTY LINK_DEPENDS ${CMAKE_SOURCE_DIR}/tools/web/pre.js)
