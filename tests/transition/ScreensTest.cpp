// What the child sees: the curtain half-way across, and the drop-down closed and open.
#include "engine/render/RenderSystem.h"

#include <cstdlib>

#include "OverlayFixture.h"
#include "engine/render/Texture.h"

namespace {
/// Where to keep the pictures for a look: $MOONPUFFS_SHOTS, else the test's data folder.
std::string ShotPath(const testing_support::GameHarness& h, const std::string& name) {
    const char* dir = std::getenv("MOONPUFFS_SHOTS");
    return (dir ? std::string(dir) : h.dataDir()) + "/" + name + ".png";
}
}  // namespace

TEST_F(OverlayGame, CurtainHalfWayCoversTheLeftOfTheScreen) {
    Transition::Load("Menu", 0.33f);
    // Loaded on the next frame; half of its 0.5 s fill later it covers half the screen.
    h->Step(1 + 15);
    std::string path = ShotPath(*h, "curtain_half");
    ASSERT_TRUE(h->Screenshot(path));
    auto shot = engine::Texture::LoadFile(path);
    ASSERT_TRUE(shot);
    auto clear = engine::Color32::From(engine::RenderSettings::clearColor);
    EXPECT_NE(shot->GetPixel(200, 40), clear) << "the covered side shows the curtain";
    EXPECT_EQ(shot->GetPixel(1200, 40), clear) << "the other side still shows the scene";
}

TEST_F(OverlayGame, DropDownClosedAndOpen) {
    D().SetMode(DesplegableMode::OPTIONS);
    h->Step();
    ASSERT_TRUE(h->Screenshot(ShotPath(*h, "dropdown_closed")));
    auto closed = engine::LocateOnScreen("OptionsButton");
    ASSERT_TRUE(closed);
    auto hidden = engine::LocateOnScreen("MusicButton");
    EXPECT_TRUE(!hidden || hidden->x + 64 <= 0) << "off screen while the panel is closed";
    D().CallbackOptions();
    h->Step(30);
    ASSERT_TRUE(h->Screenshot(ShotPath(*h, "dropdown_open")));
    auto music = engine::LocateOnScreen("MusicButton");
    auto language = engine::LocateOnScreen("LanguageButton");
    ASSERT_TRUE(music && language);
    EXPECT_GT(language->x, closed->x + 64) << "the buttons come out beside the options button";
    EXPECT_GT(music->x, language->x);
}
