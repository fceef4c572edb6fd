#include "shell/hub/HubGames.h"

namespace hub {

const std::vector<HubGame>& HubGames() {
    using W = MoonpuffWorld;
    static const std::vector<HubGame> games{
        // The sloth's jungle: water, the puppy and the outdoor games.
        {"Bath", "game.bath", "art/ui/hub/icon_bath.svg", W::Wild},
        {"Lake", "game.lake", "art/ui/hub/icon_lake.svg", W::Wild},
        {"TakeCare", "game.puppy", "art/ui/hub/icon_puppy.svg", W::Wild},
        {"Tic-Tac-Toe", "game.tictactoe", "art/ui/hub/icon_tictactoe.svg", W::Wild},
        {"Maze", "game.maze", "art/ui/hub/icon_maze.svg", W::Wild},
        {"WildSounds", "game.wildsounds", "art/ui/hub/icon_wildsounds.svg", W::Wild},
        // The cat's salon: looks, and the quiet table games.
        {"Hairdressing", "game.hairdressing", "art/ui/hub/icon_hairdressing.svg", W::Hair},
        {"Manicure", "game.manicure", "art/ui/hub/icon_manicure.svg", W::Hair},
        {"Memory", "game.memory", "art/ui/hub/icon_memory.svg", W::Hair},
        {"Puzzle", "game.puzzle", "art/ui/hub/icon_puzzle.svg", W::Hair},
        {"Tracing", "game.tracing", "art/ui/hub/icon_tracing.svg", W::Hair},
        {"Crosswords", "game.crosswords", "art/ui/hub/icon_crosswords.svg", W::Hair},
        // The unicorn's sweets: food, and the counting and fruit games.
        {"Feeding", "game.feeding", "art/ui/hub/icon_feeding.svg", W::Sweet},
        {"Cook", "game.cooking", "art/ui/hub/icon_cooking.svg", W::Sweet},
        {"NinjaFruit", "game.ninjafruit", "art/ui/hub/icon_ninjafruit.svg", W::Sweet},
        {"Operations", "game.operations", "art/ui/hub/icon_operations.svg", W::Sweet},
        {"Bonding", "game.bonding", "art/ui/hub/icon_bonding.svg", W::Sweet},
    };
    return games;
}

}  // namespace hub
