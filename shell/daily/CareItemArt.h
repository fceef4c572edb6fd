#pragma once
// Which picture the gift shows for a care item. The care rooms draw their own items; this is the one
// place to point the gift at their art once it exists.
#include <string>

namespace daily {

/// The shelves a care item goes to, numbered as the gift draws them.
enum class Shelf { Bath = 1, Lake = 2, Food = 3 };

constexpr int kItemsPerShelf = 21;

/// The picture's name ("soap_3", "food_12"); ids outside 0..20 give an empty name.
std::string CareItemName(Shelf shelf, int id);
/// Its art path under data/ ("art/rewards/items/soap_3.svg"); empty for an id outside 0..20.
std::string CareItemPicture(Shelf shelf, int id);

}  // namespace daily
