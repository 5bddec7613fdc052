/*
 * Runs the reward egg from hiding place to payout. The manager hides the egg, waits, and shows it
 * pulsing at a random spot, where lasting contact opens an offer and holds the keeper still.
 * Declining and a successful advert both release the keeper and start the next wait, but only the
 * advert bursts the coins.
 */
#include "habitat/extras/egg_reward.h"

#include "engine/motion/tween.h"
#include "engine/scene/random.h"
#include "habitat/coins/coin_effect.h"
#include "habitat/keeper/player_controller.h"
#include "habitat/sound_manager.h"
#include "services/adverts/ad_viewer.h"
#include "shell/effects/effects.h"
#include "shell/sound/sound_manager.h"

namespace _Emberwood::Scripts {

void EggRewardAdManager::PrepareNextReward(float delayTime) {
  _eggAdReward->SetActive(false);
  // The pulse loops forever, so the old one would go on beside the one that ShowEgg starts.
  tween::KillAll(_eggAdReward);
  // Drops a showing that is still pending, so repeated calls leave just one, timed from the last
  // call.
  StopAllRoutines();
  StartRoutine(ShowEgg(delayTime));
}

Routine EggRewardAdManager::ShowEgg(float delayTime) {
  co_await Seconds(delayTime);
  // The stopped pulse can leave the egg at any scale between 1 and 1.2, hence the reset.
  _eggAdReward->SetLocalScale(1).SetPosition(Random::Pick(trList)->Position()).SetActive(true);
  tween::Scale(_eggAdReward, 1.2f, 1).SetLoops(kForever, Loop::Yoyo);
}

void EggReward::OnTriggerStay(Collider& /*other*/) {
  // Contact is reported again and again; the flag lets one offer through until the keeper leaves
  // or the egg is hidden.
  if (_isOpenCalled) return;

  _isOpenCalled = true;
  Stop(offer);
  offer = StartRoutine(Offer());
}

Routine EggReward::Offer() {
  // A keeper who leaves within this half second clears the flag, and no offer opens.
  co_await Seconds(0.5f);
  // The egg's pulse can take a keeper at its very edge out of it and in again while the offer is open.
  if (!_isOpenCalled || popUp) co_return;

  PlayerController::isMoveEnabled = false;
  popUp = Instantiate(_rewardPopUpPrefab, _canvas.Get());
  popUp->Require<EggRewardPopUp>().Init(*this);
}

void EggReward::RewAdCompleteCallBack() {
  Object& manager = eggRewardAdManager->object;
  // The egg is hidden by now but still in its old place, as a new spot is picked only after the
  // wait.
  const Vec3 spot = object.Position();
  // Parented to the manager, because under the hidden egg the burst would be hidden too.
  Object& burst = Instantiate(_coinEffectPrefab, {spot.x, manager.Position().y, spot.z}, kNoRotation, &manager);
  burst.Require<CoinEffect>().SetCoinAndPlayCoinEffect(kCoins, 12, -5);
  SoundManager::Play(&SoundManager::eggHatch);
  fx::Play(fx::LevelUp(), spot + kUp);
}

void EggRewardPopUp::Start() {
  _btnClaim->OnClick(*this, &EggRewardPopUp::ClaimCallBack);
  for (const Ref<Button>& button : {_btnNoThanks, _btnCross}) {
    button->OnClick(*this, PlayTapSound);
    button->OnClick(*this, &EggRewardPopUp::NoThanksCallBack);
  }
  CallAfter(1.5f, [this] { _btnNoThanks->object.SetActive(true); });
}

// Also closes the offer after a successful advert, so both ways out release the keeper and
// schedule the next egg.
void EggRewardPopUp::NoThanksCallBack() {
  PlayerController::isMoveEnabled = true;
  _eggReward->eggRewardAdManager->PrepareNextReward(EggRewardAdManager::kSecondsBetweenEggs);
  object.Destroy();
}

void EggRewardPopUp::ClaimCallBack() {
  PlayTapSound();
  Marlo::AdViewer::Instance().ShowVideoAdOrCrossPromo(Guarded([this](bool success) { RewAdCompleteCallBack(success); }),
                                                      "EggRewAd");
}

void EggRewardPopUp::RewAdCompleteCallBack(bool success) {
  // Without success the offer stays open, and the keeper can claim again or decline.
  if (!success) return;

  NoThanksCallBack();
  _eggReward->RewAdCompleteCallBack();
}

}  // namespace _Emberwood::Scripts
