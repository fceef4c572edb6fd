#pragma once
// Cross-promotion of the maker's other apps: two XML feeds, pictures cached on disk by app id, a
// button that cycles app pictures, a panel of app entries and a full-screen banner. Every tap on an
// app goes through the parental gate. The feed addresses are settings, empty in this build, so
// nothing is fetched.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Object.h"
#include "engine/object/Prefab.h"
#include "engine/render/Sprite.h"
#include "engine/routine/Routine.h"

namespace engine {
class Image;
}

struct ButtonApp {
    std::string id, imagesrc;
    engine::SpritePtr sprite;
};

struct PanelApp {
    std::string id;
    std::map<std::string, std::string> title;  ///< language code -> title
    std::string googleplayurl, applestoreurl, appbundleid;
    bool iconActive = false, bannerActive = false;
    std::string iconsrc, bannersrc;
    engine::SpritePtr icon, banner;
};

namespace moreapps {
/// The button feed's apps ("/moreapps/app" with "id" and "imagesrc"); nothing if the text is not XML.
std::optional<std::vector<ButtonApp>> ParseButtonFeed(const std::string& xml);
/// The panel feed's apps; nothing if the text is not XML.
std::optional<std::vector<PanelApp>> ParsePanelFeed(const std::string& xml);
/// The title in `language`, else the "en" one, else empty.
std::string TitleIn(const PanelApp& app, const std::string& language);
/// Where the pictures are kept between runs (ends with a separator).
std::string CacheFolder();
}  // namespace moreapps

class MoreAppsButton : public engine::Behaviour {
public:
    /// Feed addresses (settings; empty here: no request is made).
    std::string uriButton, uriPopup;
    /// The game's own bundle identifier (a setting): its entry in a feed is never shown.
    std::string bundleIdentifier;
    float showTime = 3.f;
    /// One panel entry: child 0 holds the picture (its child 0) and the title (its child 1).
    engine::Prefab appHolderTemplate;
    engine::Ref<engine::Transform> appHolderParent;
    engine::Ref<engine::GameObject> moreAppsPanel, showObject, bannerObject;
    engine::Ref<engine::Image> showImage;
    /// Lets the panel's grid recompute its cells after an entry is added.
    std::function<void()> gridUpdate;

    static inline bool moreApsReady = false;
    std::optional<size_t> bannerApp;  ///< position in appsPanel
    std::vector<ButtonApp> appsButton;
    std::vector<PanelApp> appsPanel;
    std::vector<size_t> bannerActiveIndexes;
    std::string folder;

    void Awake() override;
    void Start() override;

    void OpenPanel();
    void ClosePanel();
    void ShowBanner();
    void CloseBanner();

private:
    engine::Routine Download();
    engine::Routine PictureLoader(std::string id, std::string src);
    engine::Routine ShowImages();
    engine::Routine PanelLoader();
    /// The picture named `name` from the cache, or downloaded from `src` and cached; nothing if it
    /// cannot be had or does not decode.
    engine::Routine LoadPanelPicture(std::string name, std::string src, engine::SpritePtr* out);
    void Inflate(const PanelApp& app);
    void SaveToCache(const std::string& name, const std::string& bytes);
    void PickBanner();
};
