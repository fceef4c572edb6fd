#include "petcare/cabinet/ShopVisit.h"

#include "petcare/cabinet/CabinetController.h"

namespace Cabinet {

void ShopVisit::Next(activity::Player& p, Stage stage) {
    stage_ = stage;
    since_ = p.Frame();
}

void ShopVisit::Step(activity::Player& p) {
    switch (stage_) {
    case Stage::Open:
        if (CabinetController::cc) return Next(p, Stage::Buy);
        if (!p.TapNamed(opener_)) return p.Wait(10);
        return p.Wait(60);
    case Stage::Buy:
        if (!CabinetController::cc) return p.Wait(10);
        // The first page is in view once the cabinet has settled.
        p.Wait(30);
        if (!p.TapNamed(item_)) return p.Wait(10);
        p.Wait(30);
        return Next(p, Stage::Close);
    case Stage::Close:
        if (!CabinetController::cc) return Next(p, Stage::Home);
        // The close button comes back 2 s after the last buy.
        if (p.Frame() - since_ < 160) return p.Wait(10);
        if (!p.TapNamed("CloseShop")) return p.Wait(10);
        return p.Wait(60);
    case Stage::Home:
        // A wait queued with the tap would outlast the curtain: rest first, then the tap alone.
        if (p.Frame() - since_ < 60) return p.Wait(10);
        if (!p.TapNamed("BackButton")) return p.Wait(10);
        p.Finish();
        return Next(p, Stage::Done);
    case Stage::Done:
        return p.Wait(10);
    }
}

}  // namespace Cabinet
