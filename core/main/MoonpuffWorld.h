#pragma once
// The pets' worlds; each is a page of the hub and the home of some activities.
enum class MoonpuffWorld { None = -1, Wild = 0, Hair = 1, Sweet = 2 };
