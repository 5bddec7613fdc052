/*
 * Runs the timed parts of Gulpfin's HUD: pop-ups, proclaimed texts, the kill feed, damage overlays
 * and the death stamp. Coroutines handle what is shown, held and hidden again, while tween
 * sequences handle the fades. The stamp joins both, as its sequence enables the Dissolve that then
 * eats its picture away.
 */
#include "minigames/gulpfin/player_ui.h"

#include "engine/motion/tween.h"
#include "engine/render/texture.h"
#include "minigames/gulpfin/game_manager_gf.h"
#include "minigames/sharks/hurt.h"

Routine Dissolve::Crumble() {
  constexpr int kSteps = 12, kGrain = 8;
  auto& image = object.Require<Image>();
  const Sprite whole = image.sprite;
  // A working copy that keeps its losses: a grain cleared in one step stays cleared in the next.
  std::vector<uint8_t> pixels(whole->Pixels().begin(), whole->Pixels().end());
  const auto crumbs = std::make_shared<Texture>("crumbs", whole->width, whole->height);

  for (int step = 0; step < kSteps; ++step) {
    co_await Seconds(seconds / kSteps);
    for (int y = 0; y < whole->height; ++y) {
      for (int x = 0; x < whole->width; ++x) {
        // Scatters the grains over the steps, leaning late so that the words stay legible for a while.
        const unsigned noise = ((x / kGrain * 73856093u) ^ (y / kGrain * 19349663u)) * 2654435761u >> 24;
        // The noise runs from 0 to 255 and is the same for a whole block of 8 by 8 pixels. The
        // share cleared is (step / 12) squared: none at step 0, a quarter at step 6 (noise below
        // 64) and about 84 percent at step 11. The remainder is left to the fade in KIA. Offset 3
        // is the alpha byte of a four-byte pixel.
        if (noise * kSteps * kSteps < 256u * step * step) pixels[(y * whole->width + x) * 4 + 3] = 0;
      }
    }
    crumbs->SetPixels(pixels);
    image.sprite = crumbs;
  }
}

Routine FakeMatchMaking::Search() {
  GameManagerGF::Instance->isMatchMaking = true;
  matchTxt->text = "MatchMaking...";
  co_await Seconds(2);
  matchTxt->text = "MatchFound";
  co_await Seconds(1);
  object.SetActive(false);
}

namespace Gulpfin {
namespace {

constexpr float kPopSeconds = 1.5f;

}  // namespace

void KillFeed::UpdateKillFeed(std::string killer, std::string killed) {
  killerTxt->text = std::move(killer);
  killedTxt->text = std::move(killed);

  const Ref<CanvasGroup> group = object.Require<CanvasGroup>();
  // A second kill may come while the last one is still shown; its pending fade-out would hide the
  // new names.
  tween::KillAll(object);
  tween::Sequence(*this)
      .Append(tween::Fade(group, 1, 0.15f).SetEase(Ease::InOutBack))
      .AppendInterval(1.5f)
      .Append(tween::Fade(group, 0, 0.5f).SetEase(Ease::OutBack));
}

void PlayerUI::StartGame() {
  coinBar->SetActive(true);
  playButton->SetActive(false);
  StartRoutine(Proclaim(titleText, 1.5f));
  StartRoutine(ShowFor(tutorial, 1.5f));
  gameUI->StartGame();
}

// The arguments are taken by value because the coroutine outlives the call that started it.
Routine PlayerUI::ShowFor(Ref<Object> widget, float seconds) {
  widget->SetActive(true);
  co_await Seconds(seconds);
  widget->SetActive(false);
}

Routine PlayerUI::Proclaim(Ref<Text> words, float seconds) {
  words->object.SetActive(true);
  const Tween throb = tween::PunchScale(words->object, 0.1f, 0.25f, 1, 1).SetLoops(kForever, Loop::Yoyo);
  co_await Seconds(seconds);
  // The throb loops forever, so it has to be ended by hand.
  throb.Kill();
  tween::Fade(Ref<Graphic>(words), 0, 0.5f);
  co_await Seconds(0.5f);
  words->object.SetActive(false);
}

void PlayerUI::PopScoreText(Vec3 position) { Instantiate(popScorePrefab, position, kNoRotation).Destroy(kPopSeconds); }

void PlayerUI::PopText(Vec3 position, std::string text, Color color) {
  Object& pop = Instantiate(popTextPrefab, position, kNoRotation);
  Text& label = *pop.GetInChildren<Text>();
  label.text = std::move(text);
  label.color = color;
  pop.Destroy(kPopSeconds);
}

void PlayerUI::UpdateKillFeed(std::string killer, std::string killed) {
  killFeed->UpdateKillFeed(std::move(killer), std::move(killed));
}

void PlayerUI::DamageUI() {
  FlashOverlay(*hitImage, 1, 0.15f, 0.1f);
  FlashOverlay(*scratchImage, 0.5f, 0.2f, 0.1f);
}

void PlayerUI::KIA() {
  const Ref<Graphic> stamp = killedInActionImage;
  // The stamp is full at 1.5 seconds, when Dissolve is enabled and starts. The next interval
  // matches the default Dissolve::seconds, so a change to one needs the other; the last fade ends
  // at 3.25.
  tween::Sequence(*this)
      .AppendInterval(1)
      .Append(tween::Fade(stamp, 1, 0.5f))
      .AppendCallback([stamp] { stamp->object.Require<Dissolve>().SetEnabled(true); })
      .AppendInterval(1.5f)
      .Append(tween::Fade(stamp, 0, 0.25f));
}

}  // namespace Gulpfin
