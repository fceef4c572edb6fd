#include "core/localisation/AutotranslatedImage.h"

#include "core/localisation/Targets.h"
#include "core/profile/ManagerUser.h"

void AutotranslatedImage::Start() {
    if (ManagerUser::READY) Apply();
    else StartRoutine(WaitForProfile());
}

engine::Routine AutotranslatedImage::WaitForProfile() {
    co_await engine::NextFrame{};
    // A profile still loading after that frame would otherwise leave the default language's picture.
    while (!ManagerUser::READY) co_await engine::NextFrame{};
    Apply();
}

void AutotranslatedImage::Apply() {
    const Translation* t = localisation::FirstFor(translations, ManagerUser::UserInfo.Language);
    if (!t) return;
    localisation::SetSprite(gameObject(), t->sprite);
}
