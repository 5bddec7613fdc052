#pragma once

#include <SQLiteCpp/Database.h>

#include "data/app_delegate.h"
#include "data/creatures/product_data.h"
#include "data/database/database_manager.h"
#include "data/player/resources_data.h"
#include "data/quests/quest_data.h"
#include "support/engine_test.h"

/// The data model on the packaged databases, in a fresh data folder.
class DataTest : public EngineTest {
 protected:
  static constexpr int kFinn = 2808;
  static constexpr int kEmber = 2375;

  /// What the start level does.
  static void LoadPlayer() {
    App().LoadUserInfo(DatabaseManager::CanReplaceDBFile());
    ProductData::ReloadProductData();
    QuestData::ReloadQuestData();
  }
  void Restart() {
    Relaunch();
    LoadPlayer();
  }

  static AppDelegate& App() { return AppDelegate::sharedManager(); }
  static ResourcesData& Wallet() { return ResourcesData::sharedManager(); }
  static int Coins() { return Wallet().AmountOfResources(ResourceIndex::coinsIndex); }
  static int Foods() { return Wallet().AmountOfResources(ResourceIndex::foodsIndex); }
  static void SetCoins(int coins) { Wallet().AddResource(ResourceIndex::coinsIndex, coins - Coins(), false); }

  /// Change the catalogue before anything reads it.
  static SQLite::Database& Catalogue() { return DatabaseManager::sharedManager().databaseBinary(); }
  static SQLite::Database& Save() { return DatabaseManager::sharedManager().databaseDocument(); }
  static int CountRows(std::string_view table) {
    return Save().execAndGet(fmt::format("SELECT count(*) FROM {}", table)).getInt();
  }
  /// Until the next launch, such a write fails: "INSERT ON my_fighter".
  static void Refuse(std::string_view write) {
    Save().exec(fmt::format("CREATE TEMP TRIGGER refusal BEFORE {} BEGIN SELECT RAISE(ABORT, 'refused'); END", write));
  }
};
