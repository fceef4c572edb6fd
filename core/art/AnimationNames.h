#pragma once
// Every animation and animation-event name the game code plays on a skeleton, in one place, so that the
// activities and the rigs in data/art/ agree on the strings. tools/art/check_art.py reads this file and
// fails when a pet, the host, the puppy or the egg lacks a name listed for it here.
//
// The NS_ forms are the quiet variants: the same motion without the voice events, for screens that play
// their own sounds (word search, connect the pairs, puppy care, the milkshake's last phase).

struct AnimationNames {
    // Every pet, the host character and the puppy.
    static constexpr const char* Idle = "idle";          // looping: breathing and blinks
    static constexpr const char* Happy = "happy";        // a jump for joy
    static constexpr const char* Ok = "ok";              // a good answer
    static constexpr const char* Wrong = "wrong";        // a wrong answer, a food it does not like
    static constexpr const char* NsIdle = "NS_idle";
    static constexpr const char* NsOk = "NS_ok";
    static constexpr const char* NsWrong = "NS_wrong";
    static constexpr const char* NsHappy = "NS_happy";
    static constexpr const char* Eat = "eat";            // chewing a piece of food

    // The three pets only.
    static constexpr const char* Erupt = "erupt";        // a big burp after a fizzy or spicy food
    static constexpr const char* Drink = "drink";        // sipping the milkshake
    static constexpr const char* Wet = "wet";            // shaking off the water after the bath
    /// The bath-ball water looks: "water_14" ... "water_20", one per bath-ball consumable id.
    static constexpr const char* WaterPrefix = "water_";
    static constexpr int FirstWaterLook = 14;
    static constexpr int LastWaterLook = 20;

    // The egg of the finish screen.
    static constexpr const char* EggOpen = "open";

    // Events raised by the pets' animations (the bath listens for them).
    static constexpr const char* EventSplashWings = "Splash_Wings";  // in "ok": arms flap on the water
    static constexpr const char* EventSplashJump = "Splash_Jump";    // in "happy": landing after the jump
    static constexpr const char* EventDry = "Dry";                   // in "wet": the shake that dries
    static constexpr const char* EventCrack = "crack";               // in the egg's "open": the shell breaks
};
