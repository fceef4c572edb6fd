/*
 * Finds the sprite renderer once at start; a press then empties the picture it shows.
 */
#include "SimulationDecorates.h"

#include "engine/object/GameObject.h"
#include "engine/render/SpriteRenderer.h"

void SimulationDecorates::Start() { renderer_ = gameObject().GetComponent<engine::SpriteRenderer>(); }

void SimulationDecorates::OnMouseDown() {
    if (renderer_) renderer_->sprite = nullptr;
}
