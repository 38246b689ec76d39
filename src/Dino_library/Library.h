#pragma once

#include "core/Gamevars.h"

// What the library's window and its entries share. They know nothing of each other beyond the page and the selection.
namespace library {

inline constexpr int dinoPage = 0;
// The tower tab: the three attack towers' trees, then the support stones and the corrupt piles.
inline constexpr int arrowPage = 1, firePage = 2, stonePage = 3, supportPage = 4, corruptPage = 5;

constexpr bool isTreePage(int page) { return arrowPage <= page && page <= stonePage; }

inline void clearSelection() { Gamevars.select_library = "none"; }

}  // namespace library
