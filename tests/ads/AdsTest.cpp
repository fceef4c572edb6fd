// The advert gate before a game, links that leave the game only as web addresses and only behind the
// parental gate, and the cross-promotion feeds served from a loopback server.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>

#include "ads/LoopbackServer.h"
#include "core/ads/Http.h"
#include "core/ads/Links.h"
#include "core/ads/ManagerAds.h"
#include "core/ads/MoreAppsButton.h"
#include "core/ads/UrlButton.h"
#include "core/profile/ManagerUser.h"
#include "engine/io/Files.h"
#include "engine/io/Log.h"
#include "engine/io/Paths.h"
#include "engine/object/GameObject.h"
#include "engine/object/SceneManager.h"
#include "engine/render/Sprites.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UI.h"
#include "harness/GameHarness.h"
#include "shell/parental/MoreApps.h"
#include "shell/parental/ParentalControl.h"

namespace {

using engine::GameObject;
using engine::Log;
using testing_support::Fn;

// Loads a feed fixture and puts the test server's address wherever the text says {base}, since
// that address is known only once the server runs. Each search starts again at the front and the
// loop ends when no marker is left, so the address itself must not contain {base}.
std::string Fixture(const std::string& name, const std::string& base) {
    std::string text = *engine::files::ReadText(std::string(MOONPUFFS_TEST_FIXTURES) + "/moreapps/" + name);
    // 6 is the length of "{base}"; the shorter or longer address takes its place, and the text
    // grows or shrinks to fit.
    for (size_t at; (at = text.find("{base}")) != std::string::npos;) text.replace(at, 6, base);
    return text;
}

// Counts the scene loads recorded since the last ClearCalls. The name is matched as a part of the
// recorded text, so a scene whose name contains another's would be counted for both.
int TransitionsTo(const std::string& scene) {
    int n = 0;
    for (const auto& c : testing_support::Calls())
        if (c.fn == Fn::TransitionLoad && c.text.find(scene) != std::string::npos) ++n;
    return n;
}

/// A banner object as the scene builds it: child 1 holds the picture as its child 0.
GameObject* Banner() {
    // The order of creation matters here: the close button is made first and so takes child 0,
    // which leaves the frame as child 1.
    auto* canvas = engine::ui::CreateCanvas("BannerCanvas");
    auto* banner = engine::ui::CreateRect("Banner", &canvas->transform(), {1334, 750});
    engine::ui::CreateButton("BannerClose", &banner->transform(), {96, 96}, {600, 300});
    auto* frame = engine::ui::CreateRect("BannerFrame", &banner->transform(), {1000, 560});
    engine::ui::CreateImage("BannerPicture", &frame->transform(), {1000, 560}, {});
    // The banner starts hidden, so a test that finds it active knows that the gate opened it.
    banner->gameObject().SetActive(false);
    return &banner->gameObject();
}

// Wires a ManagerAds to a MoreAppsButton in an empty scene and records scene loads instead of
// judging them by what appears. No feed is given, so a test that wants a banner has to call
// OfferBanner first.
class AdvertGate : public ::testing::Test {
protected:
    void SetUp() override {
        h = testing_support::BootEmptyScene();
        testing_support::InstallRecorder();
        Log::ClearCaptured();
        testing_support::ClearCalls();
        auto* g = GameObject::Create("Ads");
        // Both objects stay inactive until their references to each other and to the banner are
        // set; they are switched on together at the end, and two frames follow before the test
        // body runs.
        g->SetActive(false);
        ads = g->AddComponent<ManagerAds>();
        auto* more = GameObject::Create("MoreApps");
        more->SetActive(false);
        button = more->AddComponent<MoreAppsButton>();
        button->bannerObject = engine::Ref<GameObject>(Banner());
        ads->moreApps = engine::Ref<MoreAppsButton>(button);
        g->SetActive(true);
        more->SetActive(true);
        h->Step(2);
    }
    // The advert state and the profile are static and outlive the fixture. Adverts are switched
    // back on because one test turns them off and others rely on them being on.
    void TearDown() override {
        ManagerAds::Reset();
        ManagerUser::UserInfo.Advertisment = true;
    }
    // Puts one app straight into the button's lists, with no download. bannerActiveIndexes holds
    // positions in appsPanel, so with a single app the index is 0.
    void OfferBanner() {
        PanelApp app;
        app.id = "star-puzzle";
        app.googleplayurl = "https://play.example.org/star";
        app.banner = engine::Sprites::Load("art/ui/star.svg", 64, 64);
        button->appsPanel = {app};
        button->bannerActiveIndexes = {0};
        button->bannerApp = 0;
    }

    std::unique_ptr<testing_support::GameHarness> h;
    ManagerAds* ads = nullptr;
    MoreAppsButton* button = nullptr;
};

// Each case leaves only one reason not to show an advert: with adverts off the timer is 0 and
// cannot be what holds them back, and with adverts on a timer of 60 is far from over after two
// frames.
TEST_F(AdvertGate, WithoutAdvertsOrBeforeTheTimerTheGameLoadsAtOnce) {
    struct Case { bool advertisment; float timer; };
    for (Case c : {Case{false, 0}, Case{true, 60}}) {
        SCOPED_TRACE(c.advertisment ? "timer running" : "adverts off");
        ManagerUser::UserInfo.Advertisment = c.advertisment;
        ManagerAds::interstitialTime = c.timer;
        ManagerAds::RestartTimer();
        h->Step(2);
        // Cleared after the frames have run, so that the lines and calls checked below come from
        // LoadGame alone.
        Log::ClearCaptured();
        testing_support::ClearCalls();
        ManagerAds::LoadGame("Tic-Tac-Toe");
        EXPECT_TRUE(Log::Contains("LoadGame: Tic-Tac-Toe"));
        EXPECT_TRUE(Log::Contains("ADTEST: F"));
        EXPECT_FALSE(Log::Contains("ADTEST: A"));
        EXPECT_TRUE(Log::Contains("Loading: Tic-Tac-Toe"));
        EXPECT_EQ(TransitionsTo("Tic-Tac-Toe"), 1);
        EXPECT_FALSE(ManagerAds::GameLoadPending());
    }
}

// Follows one load through the gate: the timer runs out, LoadGame shows the banner and holds the
// scene back, and closing the banner releases the load exactly once.
TEST_F(AdvertGate, WithAdvertsOnTheGameWaitsForTheBannerToClose) {
    ManagerUser::UserInfo.Advertisment = true;
    ManagerAds::interstitialTime = 0.1f;
    ManagerAds::RestartTimer();
    // Twelve frames are meant to outlast the 0.1 timer; the assertion after them stops the test if
    // they did not, as everything below depends on it.
    h->Step(12);
    ASSERT_TRUE(ManagerAds::interstitialTimeOut);
    EXPECT_TRUE(Log::Contains("Interstitial READY!"));
    OfferBanner();
    testing_support::ClearCalls();
    ManagerAds::LoadGame("Maze");
    for (const char* line : {"ADTEST: A", "ADTEST: D", "SHOW CROSS PROMOTION", "ShowBanner"})
        EXPECT_TRUE(Log::Contains(line)) << line;
    EXPECT_TRUE(Log::ContainsFragment("ADTEST r="));
    EXPECT_FALSE(Log::Contains("ADTEST: B"));
    EXPECT_TRUE(button->bannerObject->activeSelf());
    // The load is held, not dropped: the count is 0 while the banner is up and becomes 1 on
    // closing.
    EXPECT_EQ(TransitionsTo("Maze"), 0);
    // The timer starts over with the banner.
    EXPECT_FALSE(ManagerAds::interstitialTimeOut);
    button->CloseBanner();
    EXPECT_TRUE(Log::Contains("CrossPromotion closed"));
    EXPECT_FALSE(button->bannerObject->activeSelf());
    EXPECT_EQ(TransitionsTo("Maze"), 1);
    button->CloseBanner();  // a second close has nothing left to run
    EXPECT_EQ(TransitionsTo("Maze"), 1);
}

// OfferBanner is not called, so the gate takes the advert path (ADTEST: D), finds no app to show
// and must still load the game rather than wait for a banner that never opens.
TEST_F(AdvertGate, WithNoBannerAppTheGameLoadsAtOnce) {
    ManagerAds::interstitialTime = 0;
    ManagerAds::RestartTimer();
    h->Step(2);
    testing_support::ClearCalls();
    ManagerAds::LoadGame("Maze");
    EXPECT_TRUE(Log::Contains("ADTEST: D"));
    EXPECT_TRUE(Log::Contains("Banner app was null"));
    EXPECT_EQ(TransitionsTo("Maze"), 1);
}

// The frames stepped before the last check would let a delayed callback arrive, so the test also
// covers a reward paid late.
TEST_F(AdvertGate, RewardedVideosAreNeverReadyAndNeverPay) {
    bool paid = false;
    EXPECT_FALSE(ManagerAds::IsRewardedVideoReady());
    EXPECT_FALSE(ManagerAds::ShowRewardedVideo([&] { paid = true; }));
    EXPECT_FALSE(ManagerAds::IsInterstitialReady());
    h->Step(30);
    EXPECT_FALSE(paid);
    EXPECT_TRUE(Log::Contains("Rewarded not loaded"));
}

// The gate here stores each callback instead of running it, and the browser only notes the
// address. That separates the two stages: a refused address adds no gate, and an allowed one opens
// nothing until its callback is called.
TEST(Links, OnlyWebAddressesReachTheGateAndOpenOnlyOnceItIsPassed) {
    std::vector<std::function<void()>> gates;
    std::vector<std::string> opened;
    links::SetGate([&](std::function<void()> onPassed) { gates.push_back(std::move(onPassed)); });
    links::SetBrowser([&](const std::string& url) { opened.push_back(url); });
    for (const char* refused : {"javascript:alert(1)", "file:///etc/passwd", "ftp://example.org/x", "", "http://",
                                "https:///path", "data:text/html,hi", "http://exa mple.org", "mailto:a@b.c"}) {
        EXPECT_FALSE(links::OpenBehindGate(refused)) << refused;
    }
    EXPECT_TRUE(gates.empty());
    // The second address shows that the scheme may be in capitals and that a port and a query are
    // accepted.
    for (const char* allowed : {"https://example.org/privacy", "HTTP://127.0.0.1:8080/a?b=c"})
        EXPECT_TRUE(links::OpenBehindGate(allowed)) << allowed;
    ASSERT_EQ(gates.size(), 2u);
    EXPECT_TRUE(opened.empty());
    // Only the first of the two gates is passed, so only its address may open; the second stays
    // waiting.
    gates[0]();
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.org/privacy"});
    links::SetGate(nullptr);
    EXPECT_FALSE(links::OpenBehindGate("https://example.org/privacy"));  // no gate, nothing opens
    // The browser callback refers to a local vector, so it must be removed before the test
    // returns; the gate was removed above for the same reason.
    links::SetBrowser(nullptr);
}

// Only the browser is replaced here. The gate is the one the running game installs, so the test
// goes through the actual ParentalControl object.
TEST(Links, AUrlButtonOpensTheRealGateAndTheAddressOnlyAfterTheAnswer) {
    testing_support::HarnessOptions o;
    o.scene = "Menu";
    testing_support::GameHarness game(o);
    ASSERT_TRUE(game.StepUntil([] { return GameObject::Find("HubCanvas") != nullptr; }, 120));
    std::vector<std::string> opened;
    links::SetBrowser([&](const std::string& url) { opened.push_back(url); });
    auto* b = GameObject::Create("Privacy")->AddComponent<UrlButton>();
    // Frames are stepped after each refused address so that a gate opened with a delay would be
    // noticed too.
    for (const char* bad : {"javascript:alert(1)", "file:///etc/passwd"}) {
        b->url = bad;
        b->ButtonCallback();
        game.Step(10);
        EXPECT_EQ(GameObject::Find("ParentalControl"), nullptr) << bad;
    }
    b->url = "https://example.org/privacy";
    b->ButtonCallback();
    ASSERT_TRUE(game.StepUntil([] { return GameObject::Find("ParentalControl") != nullptr; }, 30));
    game.Step(2);
    auto* gate = GameObject::Find("ParentalControl")->GetComponent<ParentalControl>();
    // A fixed sum makes the answer known: 3 and 4 give 12, typed below as the digits 1 and 2.
    gate->SetOperation({3, 4, 12});
    EXPECT_TRUE(opened.empty());
    gate->CallbackNumber(1);
    gate->CallbackNumber(2);
    // The answer is confirmed twice on purpose: the list checked below must hold the address once,
    // so a second confirmation may not open it again.
    gate->CheckAwnser();
    gate->CheckAwnser();
    game.StepSeconds(1.f);
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.org/privacy"});
    links::SetBrowser(nullptr);
}

// Serves the feeds and pictures from a server in this process, so that the tests can count
// requests per path and compare cached files byte for byte with what was sent.
class Feeds : public ::testing::Test {
protected:
    void SetUp() override {
        h = testing_support::BootEmptyScene();
        Log::ClearCaptured();
        picture = *engine::files::ReadText(std::string(MOONPUFFS_TEST_FIXTURES) + "/moreapps/picture.png");
        server.Set("/picture.png", picture);
        // The same picture under a path of its own, so that requests for the game's own entry can
        // be told apart from the others.
        server.Set("/ourselves.png", picture);
        server.Set("/not-a-picture.txt", "hello");
        server.Set("/button.xml", Fixture("button.xml", server.base()));
        server.Set("/panel.xml", Fixture("panel.xml", server.base()));
        ManagerUser::UserInfo.Language = "en";
    }
    // Builds a panel and a button pointed at the test server. The object is inactive while its
    // addresses and template are set. Each call makes a new panel and moves `list` to it, so
    // `list` belongs to the latest call.
    MoreAppsButton* Make(const std::string& panelPath = "/panel.xml") {
        auto* canvas = engine::ui::CreateCanvas("Panel");
        list = &engine::ui::CreateRect("List", &canvas->transform(), {800, 600})->transform();
        auto* g = GameObject::Create("MoreApps");
        g->SetActive(false);
        auto* b = g->AddComponent<MoreAppsButton>();
        b->uriButton = server.base() + "/button.xml";
        b->uriPopup = server.base() + panelPath;
        b->bundleIdentifier = "org.example.moonpuffs";
        b->appHolderParent = engine::Ref<engine::Transform>(list);
        // The shape of an entry matters to the test below: Body is child 0, and inside it Icon is
        // child 0 and Title child 1.
        b->appHolderTemplate.build = [](engine::Transform* parent) {
            auto* entry = engine::ui::CreateRect("AppHolder", parent, {200, 240});
            auto* body = engine::ui::CreateRect("Body", &entry->transform(), {200, 240});
            engine::ui::CreateImage("Icon", &body->transform(), {160, 160}, {0, 30});
            engine::ui::CreateText("Title", &body->transform(), {200, 60}, {0, -90}, "");
            return &entry->gameObject();
        };
        g->SetActive(true);
        return b;
    }
    /// Steps frames while the downloads run on their threads, for a few seconds at most.
    bool Wait(const std::function<bool()>& cond) {
        for (int i = 0; i < 2000; ++i) {
            if (cond()) return true;
            h->Step();
            // Downloads need real time, which stepping frames does not give them. 2000 rounds of
            // at least 2 ms allow 4 seconds or more before giving up.
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return cond();
    }
    std::string Cached(const std::string& name) { return moreapps::CacheFolder() + name; }

    LoopbackServer server;
    std::unique_ptr<testing_support::GameHarness> h;
    engine::Transform* list = nullptr;
    std::string picture;
};

TEST_F(Feeds, FillThePanelAndCacheByIdKeepingOutOwnAndUnsafeApps) {
    MoreAppsButton* b = Make();
    // The two feeds arrive independently, so both lists have to be full before anything is
    // compared.
    ASSERT_TRUE(Wait([&] { return b->appsPanel.size() == 3 && b->appsButton.size() == 1; }));
    h->Step(2);
    std::vector<std::string> ids;
    for (const auto& a : b->appsPanel) ids.push_back(a.id);
    EXPECT_EQ(ids, (std::vector<std::string>{"star-puzzle", "banner_only", "broken"}));
    EXPECT_TRUE(MoreAppsButton::moreApsReady);
    // Positions in appsPanel of the apps with a banner: star-puzzle at 0 and banner_only at 1. The
    // app at 2, broken, has none to show.
    EXPECT_EQ(b->bannerActiveIndexes, (std::vector<size_t>{0, 1}));
    // The game's own app is left out before its picture is requested, not just hidden afterwards.
    EXPECT_EQ(server.Hits("/ourselves.png"), 0);

    // Entries for the apps with an icon, in order, named by id, titled in the child's language.
    std::vector<std::string> entries;
    for (auto* t : list->children()) entries.push_back(t->gameObject().name);
    EXPECT_EQ(entries, (std::vector<std::string>{"star-puzzle", "broken"}));
    EXPECT_EQ(GameObject::Find("star-puzzle")->transform().children()[0]->children()[1]->gameObject()
                  .GetComponent<engine::Text>()->text, "Star Puzzle");

    // The cache holds the pictures as downloaded, under the id and its suffixes, and nothing else.
    for (const char* name : {"star-puzzle", "star-puzzle_icon", "star-puzzle_banner", "banner_only_banner"})
        EXPECT_EQ(engine::files::ReadText(Cached(name)).value_or(""), picture) << name;
    // The app named broken keeps its entry in the list although no icon file was stored for it, so
    // a failed picture does not remove the app.
    for (const char* name : {"broken_icon", "ourselves_icon", "banner_only_icon"})
        EXPECT_FALSE(engine::files::Exists(Cached(name))) << name;
    const std::string data = engine::paths::PersistentDataPath();
    // An id such as ../x would lead out of the cache folder, so the files are looked for in the
    // folder above as well as under cache.
    for (const char* name : {"x", "x_icon", "y", "cache/x_icon"})
        EXPECT_FALSE(engine::files::Exists(engine::files::Join(data, name))) << name;
    EXPECT_TRUE(Log::ContainsFragment("Refused app id for the cache: ../x"));
    EXPECT_TRUE(Log::ContainsFragment("Refused app id for the cache: ../y"));

    // A second run reads the cache instead of the network.
    const int before = server.Hits("/picture.png");
    Log::ClearCaptured();
    MoreAppsButton* again = Make();
    ASSERT_TRUE(Wait([&] { return again->appsPanel.size() == 3 && again->appsButton.size() == 1; }));
    EXPECT_EQ(server.Hits("/picture.png"), before);
    EXPECT_TRUE(Log::Contains("Image <star-puzzle_icon> is cached. Loading from file"));
}

// The document breaks off inside an attribute. A second request for the same path proves the
// retry, and the wait is long enough to span the pause of a second that the log line announces.
TEST_F(Feeds, AFeedThatDoesNotParseIsAFailedDownloadAndIsTriedAgain) {
    server.Set("/bad.xml", "<moreapps><app id=");
    MoreAppsButton* b = Make("/bad.xml");
    ASSERT_TRUE(Wait([&] { return server.Hits("/bad.xml") >= 2; }));
    EXPECT_TRUE(Log::Contains("Error downloading panel apps, retrying in 1 second..."));
    EXPECT_TRUE(b->appsPanel.empty());
}

// The gate here only counts and never calls what it is given, so no address can reach a browser
// from this test.
TEST(MoreAppsScreen, HiddenUntilReadyAndItsBannerLinkGoesThroughTheGate) {
    auto h = testing_support::BootEmptyScene();
    std::vector<std::string> gated;
    links::SetGate([&](std::function<void()>) { gated.push_back("gate"); });
    auto* canvas = engine::ui::CreateCanvas("Canvas");
    MoreAppsButton* more = parental::BuildMoreApps(&canvas->transform());
    auto* ads = GameObject::Create("Ads")->AddComponent<ManagerAds>();
    ads->moreApps = engine::Ref<MoreAppsButton>(more);
    h->Step(2);
    ASSERT_FALSE(more->transform().children().empty());
    GameObject* button = &more->transform().children()[0]->gameObject();
    ASSERT_EQ(button->name, "MoreAppsButton");
    EXPECT_FALSE(button->activeSelf());
    EXPECT_FALSE(more->moreAppsPanel->activeSelf());
    EXPECT_FALSE(more->bannerObject->activeSelf());
    // The flag is static and may still be true from an earlier test, so it is set explicitly
    // before the hidden state is checked, and cleared again at the end.
    MoreAppsButton::moreApsReady = false;
    ManagerAds::OpenMenu();
    EXPECT_FALSE(button->activeSelf());  // nothing to show yet
    MoreAppsButton::moreApsReady = true;
    ManagerAds::OpenMenu();
    EXPECT_TRUE(button->activeSelf());
    ManagerAds::moreAppsButtonActive(false);
    EXPECT_FALSE(button->activeSelf());

    // The banner's tap asks the gate; a scheme that is not the web's never gets that far.
    for (const char* url : {"javascript:alert(1)", "https://play.example.org/star"}) {
        PanelApp app;
        app.id = "star";
        app.googleplayurl = url;
        app.banner = engine::Sprites::Load("art/ui/star.svg", 64, 64);
        more->appsPanel = {app};
        more->bannerActiveIndexes = {0};
        more->bannerApp = 0;
        more->ShowBanner();
        h->Step(2);
        ASSERT_TRUE(h->TapObject("BannerPicture")) << url;
        h->Step(2);
        // Closed at the end of each pass so that the next one shows its banner from a hidden
        // state.
        more->CloseBanner();
    }
    EXPECT_EQ(gated, std::vector<std::string>{"gate"});
    links::SetGate(nullptr);
    MoreAppsButton::moreApsReady = false;
}

// The counter covers the whole process and earlier tests may have raised it, so only the
// difference over this run counts.
TEST(NoNetwork, AHeadlessRunOfTheHubAndAGameSendsNoRequest) {
    const int before = ads::HttpRequest::started();
    testing_support::HarnessOptions o;
    o.scene = "Menu";
    testing_support::GameHarness game(o);
    ASSERT_TRUE(game.StepUntil([] { return GameObject::Find("HubCanvas") != nullptr; }, 120));
    game.Step(60);
    // Loads the game scene directly, without passing through the advert gate.
    engine::SceneManager::LoadSceneAsync("Tic-Tac-Toe");
    game.Step(120);
    EXPECT_EQ(ads::HttpRequest::started(), before);
    EXPECT_FALSE(Log::ContainsFragment("Downloading more apps"));
}

}  // namespace
