#pragma once
// The cross-promotion pieces on a screen: the more-apps button (in the bottom-left corner), its panel
// of app entries and the full-screen banner, all hidden until the feeds have filled them. Their store
// links go through the parental gate.
namespace engine {
class Transform;
}
class MoreAppsButton;

namespace parental {
/// Builds them under a canvas's root; the returned behaviour still needs its feed addresses.
MoreAppsButton* BuildMoreApps(engine::Transform* canvasRoot);
}  // namespace parental
