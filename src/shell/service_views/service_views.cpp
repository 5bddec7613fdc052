/*
 * Sets up level 0 on entry: first the loading screen with its GameLoader, then one object for each
 * advert and analytics service, then the house adverts and the local network's views. AddServices
 * may run on every entry, because a service whose Instance is already set is passed over. The
 * template for the privacy prompt is separate and builds nothing until it is instantiated.
 */
#include "shell/service_views/service_views.h"

#include "engine/scene/input.h"
#include "services/adverts/applovin_controller.h"
#include "services/adverts/idle_providers.h"
#include "services/adverts/video_ads_manager.h"
#include "services/analytics/tenjin_manager.h"
#include "services/game_loader.h"
#include "services/prompts/panel_idfa_prompt.h"
#include "shell/canvas_order.h"
#include "shell/kit/kit.h"
#include "shell/service_views/house_advert_templates.h"
#include "shell/service_views/local_network_view.h"
#include "shell/sound/sound_manager.h"

using namespace Marlo;

namespace {

// Every entry gets a GameLoader, but only one before loading has completed gets the splash, logo
// and bar. After the early return the loader's progressBarImg and loadingText stay unset.
void AddLoadingScreen() {
  Canvas& canvas = AddCanvas(nullptr, "LoadingCanvas", CanvasOrder::StartUp);
  auto& loader = canvas.object.AddChild("GameLoader").Add<GameLoader>();
  // On a later entry the loader closes in its first frame, and a picture would only flash.
  if (GameLoader::loadCompleted()) return;

  // A square screen counts as upright and gets Images/Splash.
  const char* picture = Screen::Width() > Screen::Height() ? "Images/SplashWide" : "Images/Splash";
  Image& splash = AddImage(canvas.object, "splash", Fill(), Resources::LoadSprite(picture));
  splash.fit = Image::Fit::Cover;
  // Keeps taps during loading from reaching what lies under the splash.
  splash.blocksInput = true;

  Object& column = kit::Column(canvas.object, "column", kit::kArrangedForWide);
  Image& logo =
      kit::Picture(column, "logo", At(Anchor::Top, {0, -185}, {580, 300}), Resources::LoadSprite("Images/Logo"));
  kit::PopIn(logo.object);
  kit::Pulse(logo.object, 0.02f);

  loader.progressBarImg = kit::Bar(column, "progressBar", "progressBarImg", Across(0, 76, 60, 70), theme::kCoins);
  loader.progressBarImg->fillAmount = 0;
  loader.loadingText = kit::Heading(column, "loadingText", Across(0, 76, 50, 90), "Loading", 32);
}

template <class Service>
void AddService(std::string name) {
  // Relies on each Service setting its static Instance; one that did not would be added again on
  // every entry.
  if (!Service::Instance) Object::Create(std::move(name)).Add<Service>();
}

}  // namespace

void AddServices() {
  AddLoadingScreen();
  AddService<ApplovinController>("ApplovinController");
  AddService<AdmobController>("AdmobController");
  AddService<FANController>("FANController");
  AddService<IrnSrcController>("IrnSrcController");
  AddService<VideoAdsManager>("VideoAdsManager");
  AddService<TenjinManager>("TenjinManager");
  AddHouseAdverts();
  AddLocalNetworkViews();
}

Template IDFAPromptTemplate() {
  return {"CanvasIDFAPrompt", [](Object& root) {
            Canvas& canvas = AddCanvas(&root, "canvas", CanvasOrder::Alerts);
            Object& panel = kit::Dialog(canvas.object, "Your privacy", {560, 560});

            auto& prompt = root.Add<PanelIDFAPrompt>();
            // Takes the dialog's title, the only text expected in the panel so far. Keep this
            // ahead of the lines that add the message and the button labels, or the search could
            // find one of those.
            prompt.txtTitle = panel.GetInChildren<Text>();
            prompt.txtMsg = kit::Body(panel, "txtMsg", Fill(40, 70, 40, 220), "");
            prompt.btnAllow = kit::PushButton(panel, "btnAllow", At(Anchor::Bottom, {0, 160}, {320, 92}),
                                              {.label = "Allow", .color = theme::kGo});
            prompt.btnNotNow = kit::QuietButton(panel, "btnNotNow", At(Anchor::Bottom, {0, 68}, {240, 68}), "Not now");
            // Only the tap sound is attached here; the template gives the buttons no other effect.
            prompt.btnAllow->OnClick(prompt, PlayTapSound);
            prompt.btnNotNow->OnClick(prompt, PlayTapSound);
          }};
}
