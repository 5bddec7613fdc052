/*
 * Looks a save over by launching the game on it, querying its database, and then examining the
 * files once the game has quit. Each check throws at the first fault, and FindSaveFault turns the
 * exception into its answer. Since the game really runs, the look may itself change the save.
 */
#include "soak/save_check.h"

#include <SQLiteCpp/Database.h>

#include "data/database/database_manager.h"
#include "habitat/save/game_data_manager.h"
#include "playtest/driver.h"

namespace {

/// Each query counts the rows that break its rule.
constexpr std::pair<const char*, const char*> kRules[]{
    {"a creature lacks its one fighter",
     "SELECT count(*) FROM my_product p WHERE (SELECT count(*) FROM my_fighter WHERE my_productid = p.my_productid) != "
     "1"},
    {"a creature is owned twice", "SELECT count(*) - count(DISTINCT productid) FROM my_product"},
    {"the player has no creature", "SELECT count(*) = 0 FROM my_product"},
    {"a balance is below zero", "SELECT count(*) FROM resources WHERE amount < 0"},
};

void Require(bool isSound, std::string_view fault) {
  if (!isSound) throw std::runtime_error(std::string(fault));
}

void CheckSave(const std::filesystem::path& dataFolder) {
  Driver game;
  game.options.device.dataFolder = dataFolder;
  game.Launch();
  game.Wait(4.5);
  if (const auto& errors = Engine::Current().Errors(); !errors.empty()) throw std::runtime_error(errors.front());

  for (const auto& [fault, query] : kRules) {
    // A sound save counts 0 for each rule. Creatures with the productids 5, 5 and 7 make 3 rows
    // but 2 distinct ids, so the count is 1 and the save fails.
    Require(DatabaseManager::sharedManager().databaseDocument().execAndGet(query).getInt() == 0, fault);
  }
  // Reading a file that does not parse sets it aside.
  using _Emberwood::Scripts::SaveSystem::GameDataManager;
  GameDataManager::Instance().LoadGameData(GameDataManager::dataPth);
  game.Quit();

  // This comes after the load above, so that a file set aside just now is found as well as one
  // from an earlier launch.
  for (const std::filesystem::path& file : std::filesystem::directory_iterator(dataFolder)) {
    const std::string name = file.filename();
    Require(name.find(".damaged") == name.npos, name + " was set aside");
    if (file.extension() != ".sqlite") continue;
    Require(SQLite::Database(file).execAndGet("PRAGMA integrity_check").getString() == "ok", name + " is damaged");
  }
}

}  // namespace

std::string FindSaveFault(const std::filesystem::path& dataFolder) {
  try {
    CheckSave(dataFolder);
    return {};
  } catch (const std::exception& fault) {
    return fault.what();
  }
}
