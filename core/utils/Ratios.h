#pragma once
// Screen ratios against the 1334 x 750 reference the scenes were laid out for, taken once at start-up.
#include <string>

namespace engine {
class Transform;
}

class Ratios {
public:
    static constexpr float editorX = 1334.f;
    static constexpr float editorY = 750.f;
    static inline float ratioX = 1.f;
    static inline float ratioY = 1.f;
    static inline float ratio = editorX / editorY;

    struct MScreen {
        int height = 0;
        int width = 0;
        bool operator==(const MScreen&) const = default;
        /// "[MScreen] Height = h, Width = w".
        std::string ToString() const;
    };

    /// Reference resolutions of common devices (landscape), kept for layout work; the game reads none.
    struct iOS {
        static constexpr MScreen iPhoneSE{640, 1136};
        static constexpr MScreen iPhone8{750, 1334};
        static constexpr MScreen iPhone8Plus{1080, 1920};
        static constexpr MScreen iPhoneX{1125, 2436};
        static constexpr MScreen iPhone11{828, 1792};
        static constexpr MScreen iPad{1536, 2048};
        static constexpr MScreen iPadPro11{1668, 2388};
        static constexpr MScreen iPadPro12{2048, 2732};
    };
    struct Android {
        static constexpr MScreen HD{720, 1280};
        static constexpr MScreen FullHD{1080, 1920};
        static constexpr MScreen FullHDPlus{1080, 2340};
        static constexpr MScreen QHD{1440, 2560};
        static constexpr MScreen QHDPlus{1440, 3200};
        static constexpr MScreen Tablet10{1200, 1920};
        static constexpr MScreen Tablet8{800, 1280};
    };

    /// ratioY = screen height / 750, ratioX = screen width / 1334, ratio = width / height.
    static void Initialize();
    static float Ratio() { return ratio; }
    static float BiggestRatio() { return ratioX > ratioY ? ratioX : ratioY; }
    /// Multiplies the three components of the local scale by ratioY.
    static void SetRectTransformScale(engine::Transform* rect);
};
