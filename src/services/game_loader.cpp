/*
 * Covers the start of the game with a loading overlay while the services come up. The bar follows
 * a clock, not the services' progress: after 3.5 seconds loading counts as completed, whatever
 * they have reached. That fact is kept in process state, so a loader created later closes its
 * overlay at once. On the first session the overlay fades out over a match that it requests
 * itself.
 */
#include "services/game_loader.h"

#include "core/constants.h"
#include "engine/motion/tween.h"
#include "engine/scene/random.h"
#include "engine/scene/time.h"
#include "engine/ui/canvas.h"
#include "services/adverts/video_ads_manager.h"
#include "services/analytics/facebook_manager.h"
#include "services/analytics/firebase_manager.h"
#include "services/cross_promo/ad_loader.h"
#include "services/notifications/notification_manager.h"
#include "services/prompts/idfa_access_controller.h"
#include "services/service_hooks.h"
#include "services/telemetry/networking.h"
#include "services/telemetry/user_stats.h"

namespace Marlo {
namespace {

constexpr std::array texts{"Loading", "Loading.", "Loading..", "Loading..."};
constexpr float waitTime = 0.2f;
constexpr float maxProgress = 0.9f;
constexpr float progressStep = 0.1f;
constexpr float kStepSlowing = 0.1f;
constexpr float kLoadingSeconds = 3.5f;
constexpr float kCloseDelay = 0.2f;
constexpr float kFadeSeconds = 0.4f;

struct LoadState {
  bool isCompleted = false;
};

}  // namespace

bool GameLoader::loadCompleted() { return ProcessState<LoadState>().isCompleted; }

void GameLoader::DrawDomain() {
  // A stored value is left alone, so the draw holds for later starts.
  if (!Prefs().HasKey(Constants::domainId)) Prefs().SetInt(Constants::domainId, Random::Range(1, 5));
}

void GameLoader::OnCreate() {
  Instance = this;
  DrawDomain();
}

void GameLoader::Start() {
  StartRoutine(InitializeStuff());
  if (loadCompleted()) CloseLoadingPanel();
}

// Three steps 0.2 seconds apart spread the work over several frames; the last one falls well
// before the loading time is up.
Routine GameLoader::InitializeStuff() {
  FirebaseManager::GetInstance().Init();
  VideoAdsManager::Instance->Init();
  co_await Seconds(waitTime);

  UserStats::GetInstance().SetUserStatus();
  Networking::getInstance().SetGameStatus();
  co_await Seconds(waitTime);

  FacebookManager::GetInstance().Init();
  NotificationManager::Instance();
}

void GameLoader::Update() {
  if (!loadCompleted()) {
    totalTimeElapsed += Time::Delta();
    if (totalTimeElapsed >= kLoadingSeconds) OnLoadingCompleted();
  }

  elapsed += Time::Delta();
  if (elapsed < elapsedLimit) return;
  elapsed = 0;
  // Each step of the bar waits 0.1 seconds longer than the one before, so the bar slows down as it
  // fills.
  elapsedLimit += kStepSlowing;
  if (progressBarImg) UpdateLoadingUI(progressBarImg->fillAmount + progressStep);
}

void GameLoader::UpdateLoadingUI(float progress) {
  // From 0.9 on the bar and its text stand still, even for a call with 1.
  if (!progressBarImg || progressBarImg->fillAmount >= maxProgress) return;

  progressBarImg->fillAmount = std::min(progress, 1.0f);
  if (!loadingText) return;
  loadingText->text = fmt::format("{} {}%", texts[currentTextIndex], static_cast<int>(progress * 100));
  currentTextIndex = (currentTextIndex + 1) % texts.size();
}

void GameLoader::OnLoadingCompleted() {
  // Set first: it keeps Update from completing again in the next frame, and CloseLoadingPanel
  // tests it.
  ProcessState<LoadState>().isCompleted = true;
  const float shown = progressBarImg ? progressBarImg->fillAmount : 0;
  UpdateLoadingUI(1);
  // The bar runs up to its end in the time before the close, rather than jumping there.
  if (progressBarImg && progressBarImg->fillAmount > shown) {
    // A bar at 0.6 was just set to 1 along with the text "100%"; it goes back to 0.6 and runs to 1
    // in 0.2 seconds. A bar already at 0.9 was not changed and stays.
    progressBarImg->fillAmount = shown;
    tween::Fill(progressBarImg, 1, kCloseDelay).SetEase(Ease::OutQuad);
  }
  RunHandler([this] { SetGameProperties(); });
  CallAfter(kCloseDelay, [this] { CloseLoadingPanel(); });
}

void GameLoader::SetGameProperties() {
  // Asked once here, and a tile whose video is not prepared by then is not retried by this class.
  AdLoader::Instance->ShowCrossPromoMiniAdIfUnlocked();
  NotificationManager::Instance().OnApplicationLoaded();
  IDFAAccessController::AskIDFAAccessAtTheBeginning();
}

void GameLoader::CloseLoadingPanel() {
  Object& overlay = *object.Parent();
  // The time test tells the loader that did the loading from a later one in the same session: time
  // is added up just while loading is incomplete, so a later loader stays at 0 and requests no
  // second first match.
  if (Prefs().GetInt(Constants::SessionCounter) != 1 || !loadCompleted() || totalTimeElapsed < kLoadingSeconds) {
    overlay.Destroy();
    return;
  }

  // The first start goes on into a match: the overlay fades away over it instead of cutting to it.
  auto* fade = overlay.Get<CanvasGroup>();
  if (!fade) fade = &overlay.Add<CanvasGroup>();
  // Input is let through at once, so the overlay does not block the match during the 0.4 seconds
  // of fading.
  fade->isInteractable = fade->blocksInput = false;
  tween::Fade(*fade, 0, kFadeSeconds).SetEase(Ease::InQuad).OnComplete(*this, [&overlay] { overlay.Destroy(); });
  // Emitted as the fade begins, not at its end, so that the match can come up underneath.
  ServiceHooks::Instance().firstMatchRequested.emit();
}

}  // namespace Marlo
