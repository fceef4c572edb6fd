/*
 * Measures the screen against the reference size and scales transforms by the height ratio, which
 * stays 1 until Initialize has run.
 */
#include "core/utils/Ratios.h"

#include "engine/device/Device.h"
#include "engine/object/Transform.h"

std::string Ratios::MScreen::ToString() const {
    return "[MScreen] Height = " + std::to_string(height) + ", Width = " + std::to_string(width);
}

void Ratios::Initialize() {
    float width = float(engine::Device::ScreenWidth());
    float height = float(engine::Device::ScreenHeight());
    ratioY = height / editorY;
    ratioX = width / editorX;
    ratio = width / height;
}

void Ratios::SetRectTransformScale(engine::Transform* rect) {
    if (!rect) return;
    // Builds on the current scale, so a repeated call multiplies again.
    rect->SetLocalScale(rect->localScale() * ratioY);
}
