#pragma once
// The profile as JSON text: every member, lastDate as its ticks and kind. For `--dump-profile`.
#include <string>

#include "core/profile/User.h"

std::string ProfileToJson(const User& user);
