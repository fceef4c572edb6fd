/*
 * Start wires the object's button, adding one if it is missing, so that a press sends url through
 * the gate.
 */
#include "core/ads/UrlButton.h"

#include "core/ads/Links.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"

void UrlButton::Start() {
    auto* button = gameObject().GetComponent<engine::Button>();
    if (!button) button = gameObject().AddComponent<engine::Button>();
    // The handler checks this reference on each press, since the button may outlive the component.
    engine::Ref<UrlButton> self(this);
    button->onClick.Add([self] {
        if (auto* b = self.get()) b->ButtonCallback();
    });
}

void UrlButton::ButtonCallback() { links::OpenBehindGate(url); }
