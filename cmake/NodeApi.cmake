# Locates Node's own headers (node_api.h); the modules run inside Node, which provides the symbols.
find_program(NODE_EXECUTABLE node REQUIRED)
execute_process(COMMAND ${NODE_EXECUTABLE} -p "require('path').resolve(process.execPath, '..', '..')"
                OUTPUT_VARIABLE NODE_PREFIX OUTPUT_STRIP_TRAILING_WHITESPACE)
find_path(NODE_API_INCLUDE_DIR node_api.h
          PATHS ${NODE_PREFIX}/include/node /usr/include/node /usr/local/include/node
          NO_DEFAULT_PATH REQUIRED)
message(STATUS "Node-API headers: ${NODE_API_INCLUDE_DIR}")
