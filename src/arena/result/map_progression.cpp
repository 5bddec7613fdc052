/*
 * Builds and runs the strip that shows progress through a map's games. AddMapProgression lays out
 * empty bars between two pictures; Start collects them, and the Progress routine fills those of
 * earlier games at once, records the win, and then lets the next bar grow through
 * ProgressFillBar::Update. The bars must exist before Start, which looks for them only once.
 */
#include "arena/result/map_progression.h"

#include "arena/match/map_manager.h"
#include "arena/result/panel_game_over.h"
#include "core/constants.h"
#include "core/tag_manager.h"
#include "engine/scene/time.h"
#include "keys/pg_board.h"
#include "shell/kit/kit.h"

namespace {

/// The ten islands come round again.
Sprite Thumbnail(int mapIndex) {
  // Index 9 gives picture 10, and index 10 gives picture 1 again.
  return Resources::LoadSprite(fmt::format("{}island-thumbnails-{}",
                                           Constants::folderResourcesImagesStoreIslandThumbnails,
                                           mapIndex % Constants::MaxIsland + 1));
}

}  // namespace

void ProgressFillBar::Update() {
  // With 0.6 seconds to fill, a frame of 0.03 seconds adds 0.05; the clamp stops it at full.
  if (fillImage) progressImage->fillAmount = Clamp01(progressImage->fillAmount + Time::Delta() / timeToFill);
}

void MapProgression::Start() {
  progressFillBars = object.GetAllInChildren<ProgressFillBar>();
  FillProgress();
  const int mapIndex = MapManager::Instance->currentMapIndex;
  currentMapImage->sprite = Thumbnail(mapIndex);
  nextMapImage->sprite = Thumbnail(mapIndex + 1);
}

Routine MapProgression::Progress() {
  // Read before SetGameCount, so it is the index of the bar to animate: with 2, bars 0 and 1 are
  // full at once and bar 2 grows. The clamp keeps a larger count on the last bar.
  const int played = std::clamp<int>(MapManager::Instance->GameCountUnderWater, 0, progressFillBars.size() - 1);
  for (int bar = 0; bar < played; ++bar) progressFillBars[bar]->FillMax();
  co_await Seconds(0.1f);

  // The win counts at once, but its bar fills only where it can be seen: the key board may lie over the strip.
  MapManager::Instance->SetGameCount();
  const auto isCovered = [] {
    return PGBoard::Instance || (PanelGameOver::Instance && PanelGameOver::Instance->isBoardDue);
  };
  while (isCovered()) co_await NextFrame();
  progressFillBars[played]->Fill();
}

MapProgression& AddMapProgression(Object& parent, std::string name, const Place& place) {
  Object& root = AddRect(parent, std::move(name), place);
  Object& track = kit::Plate(root, "track", Across(0.5f, 0, 44, 60), theme::kInk, 22).object;
  Object& bars = AddRect(track, "bars", Fill(44, 8, 44, 8));
  // The bonus level's flag adds one bar. A float keeps the shares below from being integer
  // divisions.
  const float count = Constants::MaxPlayCount + TagManager::IsBonusLevelEnabled();
  for (float i = 0; i < count; ++i) {
    Object& socket =
        kit::Plate(bars, "bar", {{i / count, 0}, {(i + 1) / count, 1}, {}, {-4, 0}}, Rgb(0x3B5688), 8).object;
    Image& filling = kit::Plate(socket, "progressImage", Fill(), theme::kGo, 8);
    filling.fill = Image::Fill::FromLeft;
    filling.fillAmount = 0;
    socket.Add<ProgressFillBar>().progressImage = filling;
  }

  auto& strip = root.Add<MapProgression>();
  strip.currentMapImage = kit::Picture(root, "currentMapImage", At(Anchor::Left, {50, 0}, {100, 100}), nullptr);
  strip.nextMapImage = kit::Picture(root, "nextMapImage", At(Anchor::Right, {-50, 0}, {100, 100}), nullptr);
  return strip;
}
