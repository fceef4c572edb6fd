#pragma once
// What a finished round reports to listeners of ManagerUser::OnScoreLevel.
#include <string>
#include <utility>

struct Score {
    std::string level;
    int score = 0;
    int counter = 0;

    Score() = default;
    Score(std::string game, int points, int count) : level(std::move(game)), score(points), counter(count) {}
};
