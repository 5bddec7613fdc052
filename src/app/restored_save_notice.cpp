#include "app/restored_save_notice.h"

#include <fmt/chrono.h>

#include <ctime>

#include "engine/scene/engine.h"
#include "services/game_loader.h"
#include "shell/alerts/alert_view_manager.h"

std::string RestoredSaveNotice::Message(double moment) {
  const auto seconds = static_cast<std::time_t>(moment);
  std::tm local{};
  localtime_r(&seconds, &local);
  return fmt::format("Your save was damaged, so it is back as it was on\n{} {:%b %Y, %H:%M}.", local.tm_mday, local);
}

Routine RestoredSaveNotice::Tell() {
  while (!Marlo::GameLoader::loadCompleted() || Marlo::GameLoader::Instance) co_await NextFrame();

  const auto restorations = TheDevice().TakeRestorations();
  if (restorations.empty() || !AlertViewManager::Instance) co_return;
  // Files restored together may come from copies made moments apart; the oldest is what the player gets back to.
  const auto oldest = std::ranges::min(restorations, {}, &platform::Device::Restoration::moment);
  AlertViewManager::Instance->Raise(kAlertTag, "Save Restored", Message(oldest.moment), {"OK"});
}
