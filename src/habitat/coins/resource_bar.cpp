/*
 * Shows the coin balance, at once or counted over a second, and pulses the bar with each number
 * shown. A new update ends the running count, which could otherwise overwrite the newer balance,
 * and the next count starts from `shownValue`.
 */
#include "habitat/coins/resource_bar.h"

#include "habitat/coins/resource_manager.h"
#include "keys/pg_board.h"

namespace _Emberwood::Scripts {

void ResourceBar::Start() {
  Listen(ResourceManager::OnCoinUpdate, &ResourceBar::UpdateResourceBar);
  const auto showBalance = [this] { UpdateResourceBar(ResourceManager::GetCurrentCoin(), false); };
  showBalance();
  // The key board pays straight into the wallet.
  Listen(PGBoard::onOpenClose, [showBalance](bool /*isOpen*/) { showBalance(); });
}

void ResourceBar::UpdateResourceBar(int coinValue, bool shouldAnimateText) {
  counting.Kill();
  if (!shouldAnimateText) {
    Show(coinValue);
    return;
  }
  counting = tween::Value(*this, 0, 1, 1, [this, from = shownValue, coinValue](float t) {
    // Mixed as double, since a float cannot hold every whole number above 16,777,216.
    Show(static_cast<int>(std::lround(glm::mix<double>(from, coinValue, t))));
  });
}

void ResourceBar::Show(int coinValue) {
  shownValue = coinValue;
  _textCoinValue->text = std::to_string(coinValue);
  // A count calls this at each step, so the previous pulse must end before another scales the same
  // bar.
  pulse.Kill();
  pulse =
      tween::Sequence(*this).Append(tween::Scale(_resourceBar, 1.1f, 0.1f)).Append(tween::Scale(_resourceBar, 1, 0.1f));
}

}  // namespace _Emberwood::Scripts
