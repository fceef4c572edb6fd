/*
 * Numbers objects and gives each the life token whose end empties its Refs.
 */
#include "engine/object/Object.h"

namespace engine {
namespace {
uint64_t gNextId = 1;
}
Object::Object() : life_(std::make_shared<char>(0)), id_(gNextId++) {}

void Object::RestartInstanceIDs() { gNextId = 1; }
Object::~Object() = default;
}  // namespace engine
