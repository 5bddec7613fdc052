/*
 * Passes the habitat's coin reads and writes to the player's stored resources, and signals the
 * balance after a payment or an addition.
 */
#include "habitat/coins/resource_manager.h"

#include "data/player/resource_list.h"
#include "data/player/resources_data.h"

namespace _Emberwood::Scripts {

int ResourceManager::GetCurrentCoin() { return ResourcesData::Coins(); }

void ResourceManager::SaveCurrentCoin(int value) {
  ResourcesData::sharedManager().AddResource(ResourceIndex::coinsIndex, value, true);
}

void ResourceManager::PayCoin(std::string_view ledgerKey, int remaining) {
  ResourcesData::sharedManager().AddCoins(-1, true, ledgerKey, remaining);
  OnCoinUpdate(GetCurrentCoin(), false);
}

void ResourceManager::AddCoin(int value, bool shouldAnimateText) {
  SaveCurrentCoin(value);
  // The balance is read back after the write, so listeners get the total and not the change.
  OnCoinUpdate(GetCurrentCoin(), shouldAnimateText);
}

}  // namespace _Emberwood::Scripts
