#pragma once
// What the frame benchmarks share: the reference screen on SDL's software renderer (no window), and
// an empty scene loaded into a fresh world with the main camera, so that a benchmark only adds what
// it measures.
#include <SDL.h>

#include <vector>

#include "engine/object/GameObject.h"
#include "engine/object/SceneManager.h"
#include "engine/object/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Masking.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderContext.h"
#include "engine/render/Texture.h"

namespace bench_support {

struct SoftwareScreen {
    /// logicalSize: draw in reference pixels, as the game's window does.
    explicit SoftwareScreen(bool logicalSize = false) {
        if (logicalSize) SDL_RenderSetLogicalSize(renderer, 1334, 750);
    }
    ~SoftwareScreen() {
        // The engine keeps uploaded textures and mask scratch per renderer.
        engine::Texture::ForgetRenderer(renderer);
        engine::ForgetMaskScratch(renderer);
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    SoftwareScreen(const SoftwareScreen&) = delete;
    SoftwareScreen& operator=(const SoftwareScreen&) = delete;

    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1334, 750, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
};

/// Loads an empty scene "Bench" into world (one frame through ctx when given).
inline void LoadEmptyScene(engine::World& world, engine::RenderContext* ctx = nullptr) {
    engine::SceneManager::ClearRegistry();
    engine::SceneManager::Register("Bench", [](engine::Scene) {});
    engine::SceneManager::LoadSceneAsync(0);
    world.Step(1 / 60.f, ctx);
}

/// The main camera at the origin, seeing the reference screen.
inline engine::Camera* AddMainCamera() {
    engine::GameObject* camObj = engine::GameObject::Create("Main Camera");
    camObj->tag = "MainCamera";
    camObj->transform().SetPosition({0, 0, -10});
    return camObj->AddComponent<engine::Camera>();
}

/// Two emitters at x = -3 and 3 running a sheet of tilesX x tilesY frames that fade out.
inline std::vector<engine::ParticleSystem*> AddTwoEmitters(engine::SpritePtr sheet, int tilesX, int tilesY) {
    using namespace engine;
    std::vector<ParticleSystem*> systems;
    for (float x : {-3.f, 3.f}) {
        GameObject* g = GameObject::Create("Particles");
        g->transform().SetPosition({x, 0, 0});
        auto* ps = g->AddComponent<ParticleSystem>();
        systems.push_back(ps);
        ps->sprite = sheet;
        ParticleSettings& s = ps->settings();
        s.rateOverTime = 60;
        s.startLifetime = 2;
        s.textureSheetEnabled = true;
        s.tilesX = tilesX;
        s.tilesY = tilesY;
        s.colorOverLifetimeEnabled = true;
        s.colorOverLifetime = Gradient::TwoColors(Color::White(), Color(1, 1, 1, 0));
    }
    return systems;
}

}  // namespace bench_support
