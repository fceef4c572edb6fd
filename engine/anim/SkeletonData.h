#pragma once
// A figure as the art ships it (data/art/<group>/<name>/skeleton.json, see data/art/README.md): bones
// in a tree, slots in draw order, SVG attachments, named animations. Read once and shared by every
// Skeleton that poses it. Units are reference pixels at the figure's natural size, y up, degrees
// counter-clockwise; timelines are relative to the setup pose.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct BoneData {
    std::string name;
    int parent = -1;  ///< index into bones, always before this one
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
};

struct AttachmentData {
    std::string name;
    std::string image;  ///< path under data/
    float x = 0, y = 0, width = 0, height = 0, rotation = 0;
    Vec2 pivot{0.5f, 0.5f};  ///< fraction of the image from its bottom left
};

struct SlotData {
    std::string name;
    int bone = 0;
    int attachment = -1;  ///< index into attachments; -1 shows nothing
    Color color;
};

/// How a key's value goes on to the next key.
enum class CurveType { Linear, Stepped, Smooth };

struct FloatKey { float time; float value; CurveType curve; };
struct Vec2Key { float time; Vec2 value; CurveType curve; };
struct ColorKey { float time; Color value; CurveType curve; };
struct AttachmentKey { float time; int attachment; };  ///< -1: nothing shown

struct BoneTimeline {
    int bone = 0;
    std::vector<FloatKey> rotate;
    std::vector<Vec2Key> translate;
    std::vector<Vec2Key> scale;
};

struct SlotTimeline {
    int slot = 0;
    std::vector<AttachmentKey> attachment;
    std::vector<ColorKey> color;
};

struct EventKey {
    float time;
    std::string name;
};

struct SkeletalAnimation {
    std::string name;
    float duration = 0;
    std::vector<BoneTimeline> bones;
    std::vector<SlotTimeline> slots;
    std::vector<EventKey> events;  ///< sorted by time
};

class SkeletonData {
public:
    std::string name;
    /// The resource path it was read from.
    std::string path;
    float width = 0, height = 0;
    std::vector<BoneData> bones;
    std::vector<SlotData> slots;
    std::vector<AttachmentData> attachments;
    std::map<std::string, SkeletalAnimation> animations;

    int FindBone(const std::string& bone) const;
    int FindSlot(const std::string& slot) const;
    int FindAttachment(const std::string& attachment) const;
    const SkeletalAnimation* FindAnimation(const std::string& animation) const;

    /// The figure at a resource path ("art/pets/sloth/skeleton.json"), read once and shared. A missing or
    /// broken file logs one error line (once per path) and gives nothing.
    static std::shared_ptr<const SkeletonData> Load(const std::string& resourcePath);
    /// The same from a file anywhere (test fixtures), not cached.
    static std::shared_ptr<const SkeletonData> LoadFile(const std::string& fullPath);
    /// Parses the JSON text; nothing (and why in error) when it is not a valid figure.
    static std::shared_ptr<SkeletonData> Parse(const std::string& text, std::string& error);
    static void ClearCache();
};

using SkeletonDataPtr = std::shared_ptr<const SkeletonData>;

}  // namespace engine
