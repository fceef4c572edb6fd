# Sourced by the browser build's scripts. Debian's emscripten runs its JavaScript tools with the node
# on PATH and needs Debian's node modules (acorn), which a node not packaged by Debian does not search.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
