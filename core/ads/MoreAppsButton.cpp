/*
 * Fetches two app feeds and their pictures, then turns them into a rotating button picture, a
 * panel of entries and a cross-promotion banner. Start runs Download, which starts a PictureLoader
 * for each accepted app, then ShowImages and PanelLoader; the loaders fill appsButton and
 * appsPanel, which the display methods read. Download sets folder before it starts the routines
 * that build paths from it. An open banner holds back ManagerAds' pending callback until
 * CloseBanner; with nothing to show, ShowBanner runs it itself.
 */
#include "core/ads/MoreAppsButton.h"

#include <pugixml.hpp>

#include <algorithm>

#include "core/ads/Http.h"
#include "core/ads/Links.h"
#include "core/ads/ManagerAds.h"
#include "core/profile/ManagerUser.h"
#include "engine/core/Random.h"
#include "engine/io/Files.h"
#include "engine/io/Log.h"
#include "engine/io/Paths.h"
#include "engine/object/GameObject.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

using engine::Log;

namespace {

// Limits for one answer: 1,048,576 bytes for a feed, 4,194,304 for a picture. A longer answer
// fails as a whole rather than being cut.
constexpr size_t kFeedBytes = 1u << 20;
constexpr size_t kPictureBytes = 4u << 20;

// A missing node or attribute reads as an empty string in pugixml and so counts as inactive; so
// does "True", since the comparison is exact.
bool Active(const pugi::xml_node& n) {
    std::string a = n.attribute("active").as_string();
    return a == "1" || a == "true";
}

bool Parse(const std::string& xml, pugi::xml_document& doc) {
    return doc.load_buffer(xml.data(), xml.size(), pugi::parse_default, pugi::encoding_utf8);
}

/// The picture as a sprite, or nothing when the bytes are not a picture.
engine::SpritePtr Decode(const std::string& bytes) {
    auto tex = engine::Texture::Decode(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    return tex ? engine::Sprite::Create(tex) : nullptr;
}

std::optional<std::string> ReadCached(const std::string& path) {
    auto bytes = engine::files::ReadBytes(path);
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

// Accepts null and returns null for an index past the end, so calls can be nested and checked
// once, as in Child(Child(banner, 1), 0).
engine::GameObject* Child(engine::GameObject* g, size_t i) {
    if (!g || g->transform().children().size() <= i) return nullptr;
    return &g->transform().children()[i]->gameObject();
}

}  // namespace

namespace moreapps {

// Returns nothing when the XML does not parse, which makes Download try again; a document without
// apps gives an empty list, which counts as success.
std::optional<std::vector<ButtonApp>> ParseButtonFeed(const std::string& xml) {
    pugi::xml_document doc;
    if (!Parse(xml, doc)) return std::nullopt;
    std::vector<ButtonApp> apps;
    for (auto& x : doc.select_nodes("/moreapps/app")) {
        pugi::xml_node n = x.node();
        apps.push_back({n.attribute("id").as_string(), n.attribute("imagesrc").as_string(), nullptr});
    }
    return apps;
}

std::optional<std::vector<PanelApp>> ParsePanelFeed(const std::string& xml) {
    pugi::xml_document doc;
    if (!Parse(xml, doc)) return std::nullopt;
    std::vector<PanelApp> apps;
    for (auto& x : doc.select_nodes("/moreapps/app")) {
        pugi::xml_node n = x.node();
        PanelApp a;
        a.id = n.attribute("id").as_string();
        a.googleplayurl = n.child("googleplayurl").text().as_string();
        a.applestoreurl = n.child("applestoreurl").text().as_string();
        a.appbundleid = n.child("appbundleid").text().as_string();
        a.iconActive = Active(n.child("icon"));
        a.iconsrc = n.child("icon").text().as_string();
        a.bannerActive = Active(n.child("banner"));
        a.bannersrc = n.child("banner").text().as_string();
        for (pugi::xml_node t : n.child("title").children("translation"))
            a.title[t.attribute("lang").as_string()] = t.text().as_string();
        apps.push_back(std::move(a));
    }
    return apps;
}

// With titles for "en" and "de", asking for "fr" gives the English one; without English either,
// the caption is empty.
std::string TitleIn(const PanelApp& app, const std::string& language) {
    if (auto it = app.title.find(language); it != app.title.end()) return it->second;
    if (auto it = app.title.find("en"); it != app.title.end()) return it->second;
    return "";
}

// The closing slash matters: the loaders append file names directly, so folder + "abc" must end in
// "cache/abc".
std::string CacheFolder() { return engine::files::Join(engine::paths::PersistentDataPath(), "cache") + "/"; }

}  // namespace moreapps

void MoreAppsButton::Awake() {
    for (auto* r : {&moreAppsPanel, &showObject, &bannerObject})
        if (auto* g = r->get()) g->SetActive(false);
}

void MoreAppsButton::Start() { StartRoutine(Download()); }

engine::Routine MoreAppsButton::Download() {
    for (;;) {
        folder = moreapps::CacheFolder();
        Log::Warning("Folder path is: " + folder);
        co_await engine::NextFrame{};
        // The addresses are settings: left empty, nothing leaves the machine.
        if (uriButton.empty()) co_return;
        Log::Warning("Downloading more apps...");
        auto request = ads::HttpRequest::Get(uriButton, kFeedBytes);
        auto finished = [request] { return request->done(); };
        co_await engine::WaitUntil{finished};
        ads::HttpResult r = request->result();
        auto apps = r.ok ? moreapps::ParseButtonFeed(r.body) : std::nullopt;
        // A feed that does not parse counts as a failed download.
        if (!apps) {
            Log::Warning("Error downloading more apps, retrying in 4 seconds...");
            co_await engine::WaitSeconds{4.f};
            continue;
        }
        Log::Warning("Content button: " + r.body);
        Log::Warning("Count button: " + std::to_string(apps->size()));
        for (ButtonApp& a : *apps) {
            // The id becomes a file name, so it is checked before a path is built from it.
            if (!ads::IsSafeCacheName(a.id)) {
                Log::Warning("Refused app id for the cache: " + a.id.substr(0, 64));
                continue;
            }
            // The loaders run side by side, so one slow picture does not hold up the rest. They
            // take their strings by value because apps ends with this routine.
            StartRoutine(PictureLoader(a.id, a.imagesrc));
        }
        StartRoutine(ShowImages());
        StartRoutine(PanelLoader());
        co_return;
    }
}

// Adds one button picture, from the cache or else the web, trying again every 5 seconds until one
// decodes. Entries land in appsButton as they arrive, not in feed order. A cached file is found by
// id alone, so a changed src does not replace it.
engine::Routine MoreAppsButton::PictureLoader(std::string id, std::string src) {
    const std::string path = folder + id;
    if (engine::files::Exists(path)) {
        Log::Warning("Image <" + id + "> is cached. Loading from file");
        auto bytes = ReadCached(path);
        if (engine::SpritePtr s = bytes ? Decode(*bytes) : nullptr) {
            appsButton.push_back({id, src, s});
            co_return;
        }
        // A damaged file is fetched again rather than shown.
        Log::Warning("Cached image <" + id + "> does not decode");
        engine::files::Remove(path);
    }
    Log::Warning("Image <" + id + "> is NOT cached. Downloading form the Internet");
    for (;;) {
        auto request = ads::HttpRequest::Get(src, kPictureBytes);
        auto finished = [request] { return request->done(); };
        co_await engine::WaitUntil{finished};
        ads::HttpResult r = request->result();
        engine::SpritePtr s = r.ok ? Decode(r.body) : nullptr;
        if (!s) {
            Log::Warning("Error downloading image " + id + " , retrying in 5 seconds...");
            co_await engine::WaitSeconds{5.f};
            continue;
        }
        appsButton.push_back({id, src, s});
        SaveToCache(id, r.body);
        co_return;
    }
}

engine::Routine MoreAppsButton::ShowImages() {
    Log::Warning("Start corroutine ShowImages");
    auto any = [this] { return !appsButton.empty(); };
    co_await engine::WaitUntil{any};
    if (auto* g = showObject.get()) g->SetActive(false);
    size_t i = 0;
    for (;;) {
        if (auto* img = showImage.get()) img->sprite = appsButton[i].sprite;
        co_await engine::WaitSeconds{showTime};
        // The size is read anew each time, so late pictures join the round: with 3 loaded, i goes
        // 0, 1, 2, 0.
        i = (i + 1) % appsButton.size();
    }
}

// Puts the picture, or null, into *out. Unlike PictureLoader it tries the web once, so a failed
// picture does not stop the panel. out must stay valid until the routine ends; PanelLoader awaits
// it while its app list is alive.
engine::Routine MoreAppsButton::LoadPanelPicture(std::string name, std::string src, engine::SpritePtr* out) {
    const std::string path = folder + name;
    if (engine::files::Exists(path)) {
        Log::Warning("Image <" + name + "> is cached. Loading from file");
        auto bytes = ReadCached(path);
        if ((*out = bytes ? Decode(*bytes) : nullptr)) co_return;
        Log::Warning("Cached image <" + name + "> does not decode");
        engine::files::Remove(path);
    }
    Log::Warning("Image <" + name + "> is NOT cached. Downloading from THE INTERNET");
    auto request = ads::HttpRequest::Get(src, kPictureBytes);
    auto finished = [request] { return request->done(); };
    co_await engine::WaitUntil{finished};
    ads::HttpResult r = request->result();
    *out = r.ok ? Decode(r.body) : nullptr;
    if (*out) SaveToCache(name, r.body);
    else Log::Warning("Error downloading image " + name);
}

// Handles apps one after another, so the panel keeps feed order, and stores each app as soon as
// its own pictures are settled.
engine::Routine MoreAppsButton::PanelLoader() {
    for (;;) {
        auto request = ads::HttpRequest::Get(uriPopup, kFeedBytes);
        auto finished = [request] { return request->done(); };
        co_await engine::WaitUntil{finished};
        ads::HttpResult r = request->result();
        auto apps = r.ok ? moreapps::ParsePanelFeed(r.body) : std::nullopt;
        if (!apps) {
            Log::Warning("Error downloading panel apps, retrying in 1 second...");
            co_await engine::WaitSeconds{1.f};
            continue;
        }
        Log::Warning("Content popup: " + r.body);
        Log::Warning("Count popup: " + std::to_string(apps->size()));
        for (PanelApp& app : *apps) {
            // An app with the same bundle id is left out; an empty bundleIdentifier turns the test
            // off.
            if (!bundleIdentifier.empty() && app.appbundleid == bundleIdentifier) continue;
            if (!ads::IsSafeCacheName(app.id)) {
                Log::Warning("Refused app id for the cache: " + app.id.substr(0, 64));
                continue;
            }
            if (app.iconActive) {
                co_await LoadPanelPicture(app.id + "_icon", app.iconsrc, &app.icon);
                // Runs even when the icon failed, giving an entry without a picture. It must come
                // before app is moved into appsPanel.
                Inflate(app);
            }
            if (app.bannerActive) {
                co_await LoadPanelPicture(app.id + "_banner", app.bannersrc, &app.banner);
                // A banner that could not be had is not offered.
                if (app.banner) {
                    // The index the push_back below will give this app: with 2 stored, it is 2. An
                    // index stays right when the vector grows, where a pointer might not.
                    bannerApp = appsPanel.size();
                    bannerActiveIndexes.push_back(appsPanel.size());
                }
            }
            appsPanel.push_back(std::move(app));
            if (gridUpdate) gridUpdate();
            moreApsReady = true;
        }
        if (!bannerActiveIndexes.empty()) PickBanner();
        co_return;
    }
}

// Needs a bannerActiveIndexes that is not empty, which both callers check. The draw picks a place
// in that list, not an app: with {1, 4}, drawing 1 sets bannerApp to 4.
void MoreAppsButton::PickBanner() {
    bannerApp = bannerActiveIndexes[size_t(engine::Random::Range(0, int(bannerActiveIndexes.size())))];
    Log::Warning("Banner Image: " + appsPanel[*bannerApp].id);
}

// Fills a copy of the template by position: its child 0 holds the picture as child 0 and the
// caption as child 1. A missing child or component leaves that part unset.
void MoreAppsButton::Inflate(const PanelApp& app) {
    if (!appHolderTemplate) return;
    engine::GameObject* entry = engine::Instantiate(appHolderTemplate, appHolderParent.get());
    if (!entry) return;
    entry->SetActive(true);
    engine::GameObject* body = Child(entry, 0);
    if (auto* pic = Child(body, 0))
        if (auto* img = pic->GetComponent<engine::Image>()) img->sprite = app.icon;
    if (auto* label = Child(body, 1))
        if (auto* text = label->GetComponent<engine::Text>())
            text->text = moreapps::TitleIn(app, ManagerUser::UserInfo.Language);
    entry->transform().SetAsLastSibling();
    entry->name = app.id;
    auto* button = entry->GetComponent<engine::Button>();
    if (!button) button = entry->AddComponent<engine::Button>();
    // Copied, because the caller moves app away afterwards while the button lives on.
    const std::string url = app.googleplayurl;
    button->onClick.Add([url] { links::OpenBehindGate(url); });
}

// A failed write is only logged: the picture in memory is still used. The backslashes in shown are
// for the log alone; the file is written under folder.
void MoreAppsButton::SaveToCache(const std::string& name, const std::string& bytes) {
    std::string shown = folder;
    std::replace(shown.begin(), shown.end(), '/', '\\');
    if (!engine::files::Exists(folder)) {
        Log::Warning("Creating directory");
        engine::files::CreateDirectories(folder);
    }
    if (!engine::files::WriteAtomic(folder + name, bytes)) {
        Log::Warning("Failed To Save Data to: " + shown);
        Log::Warning("Error: could not write " + name);
        return;
    }
    Log::Warning("Saved Data to: " + shown);
}

void MoreAppsButton::OpenPanel() {
    if (auto* g = moreAppsPanel.get()) g->SetActive(true);
}

void MoreAppsButton::ClosePanel() {
    if (auto* g = moreAppsPanel.get()) g->SetActive(false);
}

void MoreAppsButton::ShowBanner() {
    Log::Warning("ShowBanner");
    engine::GameObject* banner = bannerObject.get();
    // Without a usable app or banner object the waiting game is let go at once, as there is no
    // banner to close.
    if (!bannerApp || *bannerApp >= appsPanel.size() || !banner) {
        Log::Warning("Banner app was null");
        ManagerAds::RunAdCallback();
        return;
    }
    const PanelApp& app = appsPanel[*bannerApp];
    if (auto* pic = Child(Child(banner, 1), 0)) {
        if (auto* img = pic->GetComponent<engine::Image>()) img->sprite = app.banner;
        auto* button = pic->GetComponent<engine::Button>();
        if (!button) button = pic->AddComponent<engine::Button>();
        // The same button serves each showing, so the earlier link must go, or one tap would ask
        // for several pages.
        button->onClick.Clear();
        const std::string url = app.googleplayurl;
        button->onClick.Add([url] { links::OpenBehindGate(url); });
    }
    banner->SetActive(true);
    // Draws the app for the next showing; this one is already filled in.
    if (!bannerActiveIndexes.empty()) PickBanner();
}

void MoreAppsButton::CloseBanner() {
    Log::Warning("CrossPromotion closed");
    if (auto* g = bannerObject.get()) g->SetActive(false);
    // Lets the game that waited behind the banner load.
    ManagerAds::RunAdCallback();
}
