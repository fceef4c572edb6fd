#pragma once
// The end of a care room's autoplay round, shared by every room with a cabinet: open the cabinet with
// the room's own control, buy one item, close the cabinet once its close button is back, and go home.
#include <string>

#include "core/activity/Autoplay.h"

namespace Cabinet {

class ShopVisit {
public:
    /// `opener` and `item` are the names of the control that opens the cabinet and of the item to buy.
    ShopVisit(std::string opener, std::string item) : opener_(std::move(opener)), item_(std::move(item)) {}
    /// One step of the visit; after the last, the room has been left and the player told so.
    void Step(activity::Player& p);
    bool done() const { return stage_ == Stage::Done; }

private:
    enum class Stage { Open, Buy, Close, Home, Done };
    void Next(activity::Player& p, Stage stage);

    std::string opener_, item_;
    Stage stage_ = Stage::Open;
    long since_ = 0;
};

}  // namespace Cabinet
