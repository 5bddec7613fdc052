/*
 * Draws the shark's hearts, its way to the next evolution and the progress of the whole match.
 * Both bars listen to onScoreUpdate, which fires once per fish. The bar on the shark keeps its own
 * count and follows the rising goal, while GF_EvolveBar works from the match total and the goal it
 * read at the start.
 */
#include "minigames/gulpfin/progress_bars.h"

#include "minigames/gulpfin/game_manager_gf.h"
#include "minigames/gulpfin/player.h"
#include "minigames/gulpfin/player_controller_gf.h"

namespace Gulpfin {

void PlayerProgressUI::Start() {
  const Player& player = *object.GetInParent<Player>();
  while (healthBarLength < player.maxHealth) UpdateHealthUI();
  // Uses the maximum, not currentHealth, which Player sets in its own Start and which may not be
  // ready yet.
  UpdateHealthBar(player.maxHealth);
  Listen(player.controller->onScoreUpdate, &PlayerProgressUI::UpdateEvolveBar);
}

void PlayerProgressUI::UpdateHealthBar(int hearts) {
  for (int i = 0; i < healthBarLength; ++i) healthImgFillList[i]->fillAmount = i < hearts ? 1 : 0;
}

void PlayerProgressUI::UpdateHealthUI() { healthImgFillList.at(healthBarLength++)->object.Parent()->SetActive(true); }

void PlayerProgressUI::UpdateEvolveBar(int /*count*/) {
  numberOfFishToEvolve = object.GetInParent<PlayerControllerGF>()->numberOfFishToEvolve;
  // With a goal of 30, the 29th fish shows 29/30 and the 30th empties the bar.
  if (++currentFill >= numberOfFishToEvolve) currentFill = 0;
  evolveImgFill->fillAmount = static_cast<float>(currentFill) / numberOfFishToEvolve;
}

void GF_EvolveBar::Start() {
  numberOfFishToEvolve = player->numberOfFishToEvolve;
  for (int i = 0; i < evolveBarLength; ++i) {
    imgFillList.emplace_back(Instantiate(imgFillPrefab, content.Get()).Find("fill")->Require<Image>());
    imgFillList[i]->fillAmount = 0;
    Icon(i).sprite = evolveBarIcons.at(i).spriteDeactive;
  }
  // Only the last segment shows its end icon.
  EndIcon().object.SetActive(true);
  EndIcon().sprite = evolveBarIcons.back().spriteDeactive;
  UpdateEvolveBar(0);
  content->SetActive(false);

  Listen(player->onScoreUpdate, &GF_EvolveBar::UpdateEvolveBar);
  Listen(GameManagerGF::Instance->gameStart, &GF_EvolveBar::OnGameStart);
}

void GF_EvolveBar::UpdateEvolveBar(int count) {
  // At 75 fish and 30 per segment, segments 0 and 1 are full and segment 2 is half full. At 150
  // the division gives 5, so the cap keeps the index at 4, and the end icon lights.
  currentFill = std::min(count / numberOfFishToEvolve, evolveBarLength - 1);
  for (int i = 0; i <= currentFill; ++i) {
    imgFillList[i]->fillAmount = Clamp01(static_cast<float>(count) / numberOfFishToEvolve - i);
  }
  Icon(currentFill).sprite = evolveBarIcons[currentFill].spriteActive;
  if (count == numberOfFishToEvolve * evolveBarLength) EndIcon().sprite = evolveBarIcons.back().spriteActive;
}

Image& GF_EvolveBar::Icon(int segment) const { return imgFillList[segment]->object.Child(0).Require<Image>(); }

Image& GF_EvolveBar::EndIcon() const { return imgFillList.back()->object.Child(1).Require<Image>(); }

}  // namespace Gulpfin
