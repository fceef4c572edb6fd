#include "engine/io/Storage.h"

namespace engine::storage {

void Changed() {}  // WriteAtomic has already flushed the file and its folder to the disk

bool EnsureFolder(const std::string&, std::function<void()>) { return true; }

}  // namespace engine::storage
