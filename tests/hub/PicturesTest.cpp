// The hub's pets: a tap, what the hub accepts as a picture, and the capture camera that writes them.
#include "HubFixture.h"

#include <filesystem>
#include <fstream>
#include <optional>

#include "engine/anim/SkeletonGraphic.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/ui/RectTransform.h"
#include "shell/hub/MoonpuffCapture.h"

namespace {

// Checks pet pictures from both ends: files put in the data folder and read back through
// MenuControler::GetMoonpuffTex, and files written there by MoonpuffCapture. WriteFile stores
// bytes exactly as given, broken ones included, and Png makes a decodable picture of one colour
// whose size later tells which picture was loaded. Tests that depend on pictures at start-up must
// write them before the hub boots, and a profile saved by one run is picked up by the next through
// a shared data folder.
void WriteFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

std::vector<uint8_t> Png(int w, int h) {
    return engine::Texture::Create(w, h, engine::Color32(200, 100, 50, 255))->EncodeToPNG();
}

}  // namespace

TEST_F(HubTest, ATapOnAPetPopsAndJumpsOnceThenItIdlesAgain) {
    auto* hub = BootHub();
    ASSERT_NE(hub, nullptr);
    auto* sloth = engine::GameObject::Find("SlothGraphic")->GetComponent<engine::SkeletonGraphic>();
    ASSERT_TRUE(sloth->valid());
    EXPECT_EQ(sloth->animationName(), "idle");
    // Clears the calls recorded during the boot, so the count below belongs to the tap alone.
    testing_support::ClearCalls();
    ASSERT_TRUE(game->TapObject("SlothGraphic"));
    EXPECT_EQ(testing_support::CountCalls(testing_support::Fn::PlayEffect, hub->popMoonpuffs.get()), 1);
    EXPECT_EQ(sloth->animationName(), "happy");
    game->StepSeconds(1.5f);  // the jump lasts 1.2 s
    EXPECT_EQ(sloth->animationName(), "idle");
}

TEST_F(HubTest, OnlyAPictureThatDecodesCounts) {
    Boot("Splash");
    const std::string dir = engine::paths::PersistentDataPath();
    auto good = Png(40, 30);
    // The first half still begins with the PNG signature, so a reader that looked only at the
    // opening bytes would accept it.
    auto truncated = std::vector<uint8_t>(good.begin(), good.begin() + long(good.size() / 2));
    struct Case {
        const char* name;
        std::optional<std::vector<uint8_t>> bytes;  // none: no file
        bool picture;
        bool logged;
    };
    // A missing file and an empty one are separate cases: the first is normal and stays silent,
    // while the second exists but can't be decoded and must be logged.
    const Case cases[] = {
        {"no file", std::nullopt, false, false},
        {"empty", std::vector<uint8_t>{}, false, true},
        {"truncated", truncated, false, true},
        {"not a PNG", std::vector<uint8_t>{'h', 'e', 'l', 'l', 'o'}, false, true},
        {"a picture", good, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case uses the same path and so the same message; without this, a line from an
        // earlier case would satisfy the check.
        engine::Log::ClearCaptured();
        const std::string path = engine::files::Join(dir, "Cat.png");
        // Takes away the file of the case before, which matters most where the case writes none.
        std::remove(path.c_str());
        if (c.bytes) WriteFile(path, *c.bytes);
        auto tex = MenuControler::GetMoonpuffTex("Cat.png");
        EXPECT_EQ(tex != nullptr, c.picture);
        if (tex) {
            EXPECT_EQ(tex->width(), 40);
            EXPECT_EQ(tex->height(), 30);
        }
        EXPECT_EQ(engine::Log::Contains("Pet picture could not be read: " + path), c.logged);
    }
}

TEST_F(HubTest, HubPutsPicturesOnPetsAndMovesOnlyDressedOnes) {
    // A data folder of our own, prepared before the hub starts.
    std::string tmpl = (std::filesystem::temp_directory_path() / "moonpuffs-hub-XXXXXX").string();
    // mkdtemp replaces the X characters in the buffer it is given, which is why the template is a
    // modifiable string.
    const std::string dir = mkdtemp(tmpl.data());
    WriteFile(dir + "/Sloth.png", Png(64, 80));
    WriteFile(dir + "/Unicorn.png", {1, 2, 3});  // broken: the unicorn keeps its rig
    // The sloth was dressed up: its played flag is in the saved profile.
    Boot("Splash", "en", dir);
    game->Step(3);
    // The first run exists only to save this flag in the folder; the hub booted afterwards reads
    // it from there together with the picture.
    ManagerUser::UserInfo.slothPlayed = true;
    ManagerUser::DataSave();
    game.reset();
    ResetStatics();
    auto* hub = BootHub(MoonpuffWorld::Wild, dir);
    ASSERT_NE(hub, nullptr);
    auto* sloth = engine::GameObject::Find("SlothGraphic")->GetComponent<engine::SkeletonGraphic>();
    auto* unicorn = engine::GameObject::Find("UnicornGraphic")->GetComponent<engine::SkeletonGraphic>();
    auto* cat = engine::GameObject::Find("CatGraphic")->GetComponent<engine::SkeletonGraphic>();
    ASSERT_TRUE(sloth->overrideTexture);
    EXPECT_EQ(sloth->overrideTexture->width(), 64);
    EXPECT_EQ(sloth->transform().localPosition().y, hub->dressedPoses[0].position.y);
    // Full length, so it stands on the bottom edge like the rig's feet.
    EXPECT_EQ(sloth->PictureRect().y, sloth->rectTransform()->rect().y);
    // Two ways to keep the rig: the unicorn's file is there but broken, the cat has none.
    EXPECT_FALSE(unicorn->overrideTexture);
    EXPECT_FALSE(cat->overrideTexture);
    EXPECT_TRUE(engine::Log::Contains("Pet picture could not be read: " + dir + "/Unicorn.png"));
    // The game is closed before its data folder is deleted, so nothing is still running on it.
    game.reset();
    std::filesystem::remove_all(dir);
}

TEST_F(HubTest, CaptureWritesTheCamerasPictureWithOrWithoutATarget) {
    Boot("Splash");
    game->Step(2);
    const std::string dir = engine::paths::PersistentDataPath();

    auto* own = engine::GameObject::Create("CaptureCamera");
    auto* camera = own->AddComponent<engine::Camera>();
    // A plain green background gives the capture a known colour, which the pixel check below looks
    // for in the file.
    camera->backgroundColor = engine::Color(0, 1, 0, 1);
    // No target of its own: a temporary one of the camera's size, and the camera is left as it was.
    ASSERT_TRUE(MoonpuffCapture::Capture("Cat.png", camera));
    EXPECT_FALSE(camera->targetTexture);
    auto shot = MenuControler::GetMoonpuffTex("Cat.png");
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->width(), camera->pixelWidth());
    EXPECT_EQ(shot->GetPixel(5, 5).g, 255);

    // With a target set, the picture takes the target's size, 256 by 200, and not the camera's
    // own.
    camera->targetTexture = std::make_shared<engine::RenderTexture>(256, 200);
    ASSERT_TRUE(MoonpuffCapture::Capture("Unicorn.png", camera));
    auto framed = MenuControler::GetMoonpuffTex("Unicorn.png");
    ASSERT_TRUE(framed);
    EXPECT_EQ(framed->width(), 256);
    EXPECT_EQ(framed->height(), 200);
    // Written in one step: no temporary file stays behind.
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();

    // Without a camera the capture returns false and names the picture in the log.
    EXPECT_FALSE(MoonpuffCapture::Capture("Sloth.png", nullptr));
    EXPECT_TRUE(engine::Log::Contains("MoonpuffCapture: no camera for Sloth.png"));
}

TEST_F(HubTest, TheCKeyCapturesUnderTheScenesOwnPet) {
    Boot("Splash");
    game->Step(2);
    auto* own = engine::GameObject::Create("CaptureCamera");
    own->AddComponent<engine::Camera>();
    own->AddComponent<MoonpuffCapture>()->petName = "Unicorn";
    game->Step();
    game->PressKey(engine::Key::C);
    EXPECT_TRUE(MenuControler::GetMoonpuffTex("Unicorn.png"));
    // Unicorn.png alone would not show that nothing else was written, so the file of another pet
    // is ruled out too.
    EXPECT_FALSE(engine::files::Exists(engine::files::Join(engine::paths::PersistentDataPath(), "Sloth.png")));
}
