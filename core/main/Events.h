#pragma once
// Shared callback types: static multicast lists with add and remove; raising one with no subscriber
// does nothing.
#include <string>

#include "engine/core/Event.h"

namespace engine {
class Object;
class GameObject;
}
struct Score;
class Level;

struct Events {
    using Void = engine::Event<>;
    using Obj = engine::Event<engine::Object* /*o*/>;
    using Int = engine::Event<int /*i*/>;
    using String = engine::Event<const std::string& /*s*/>;
    using Float = engine::Event<float /*f*/>;
    using GameObj = engine::Event<engine::GameObject* /*go*/>;
    using ScoreObj = engine::Event<const Score& /*score*/>;
    using LevelObj = engine::Event<Level* /*score*/>;
};
