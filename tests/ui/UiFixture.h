#pragma once
// A bare engine with one empty scene, a canvas, and a way to read the screen back as pixels.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"
#include "engine/ui/UI.h"
#include "engine/io/Log.h"
#include "../engine/test_support.h"

namespace uitest {

class UiFixture : public enginetest::EngineFixture {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        Boot();
        canvas = engine::ui::CreateCanvas("Canvas");
    }

    /// The last frame's picture.
    std::shared_ptr<engine::Texture> Shot() {
        auto path = (std::filesystem::temp_directory_path() /
                     ("ui_shot_" + std::to_string(::getpid()) + ".png")).string();
        EXPECT_TRUE(h->Screenshot(path));
        auto t = engine::Texture::LoadFile(path);
        std::filesystem::remove(path);
        return t;
    }

    /// Reference pixels (top-left origin) -> the canvas's anchored position of a centred child.
    static engine::Vec2 FromRef(engine::Vec2 r) { return {r.x - 667.f, 375.f - r.y}; }

    engine::Canvas* canvas = nullptr;
};

inline bool Near(engine::Color32 a, engine::Color32 b, int tol = 8) {
    return std::abs(a.r - b.r) <= tol && std::abs(a.g - b.g) <= tol && std::abs(a.b - b.b) <= tol;
}

}  // namespace uitest
