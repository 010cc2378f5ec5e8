#pragma once

#include <string>

/// Hands out the opponents' names in the order of the tables in Configs/OpponentNames. Both tables share one position.
namespace RandomAINameManager {

std::string GetRandomName();

/// From the table that keeps to Latin script.
std::string GetRandomNameRestricted();

/// Shuffles both tables. A seed above 0 first seeds the game's random source.
void ShuffleList(int newSeed);

} // namespace RandomAINameManager
