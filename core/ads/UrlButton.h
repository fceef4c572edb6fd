#pragma once
// A button that opens a web address once a grown-up has passed the gate.
#include <string>

#include "engine/object/Behaviour.h"

class UrlButton : public engine::Behaviour {
public:
    /// The address (a setting; the privacy-policy page by default, empty in this build).
    std::string url;

    void Start() override;
    void ButtonCallback();
};
