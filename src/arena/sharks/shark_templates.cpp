/*
 * Builds what is fitted to a shark: the name plate, a bot's controller and the wake. FitBot hangs
 * a plate on the bot's first child, which the controller uses as its visuals, so the plate moves
 * and grows with them. The controller's Start later calls AddSharkWake, which builds either a glow
 * with bubbles or a trail with foam, depending on the game mode.
 */
#include "arena/sharks/shark_templates.h"

#include "arena/sharks/player_canvas.h"
#include "arena/sharks/player_controller.h"
#include "engine/physics/collider.h"
#include "engine/render/decals.h"
#include "engine/render/mesh_renderer.h"
#include "shell/creatures/anim_pre_fabs_list.h"
#include "shell/effects/effects.h"
#include "shell/kit/kit.h"

Template NamePlateTemplate() {
  return {"playerCanvas", [](Object& root) {
            root.SetLocalPosition({0, 3, -0.5f});
            // A wide screen shows the world lower, so there the plate is larger, to read as well as upright, and its
            // words keep their height over the shark.
            const float unit = kit::IsWide() ? 1.35f : 1;
            Canvas& canvas = AddWorldCanvas(root, "plate", {180, 80}, unit);
            // Scaling alone would lift the words. On a wide screen this lowers the canvas by 0.35
            // times 76, or 26.6, so a point at 76, midway between name and badge, stays put: 76
            // times 1.35 is 102.6, less 26.6 is 76.
            canvas.object.SetLocalPosition({0, (1 - unit) * 76, 0});
            canvas.facesCamera = true;

            auto& plate = root.Add<PlayerCanvas>();
            plate.nameText = kit::Heading(canvas.object, "nameText", At({0, 92}, {180, 34}), "", 28);
            const Place badge = kit::Arranged({0, 60}, {0, 56}, kit::IsWide() ? Vec2(112, 42) : Vec2(92, 34));
            plate.levelCouterText = kit::Badge(canvas.object, "level", badge, "", theme::kCoins);
          }};
}

void FitBot(Object& bot) {
  // Bots never miss a meal, so they get a smaller mouth than the player.
  bot.Find("mouth")->Require<Collider>().radius = 1.1f;

  auto& controller = bot.Add<PlayerController>(PlayerController::PlayerType::Bot);
  // Must be set before Start, which writes to a bot's plate without a check; the player's comes
  // from the camera controller instead.
  controller.playerCanvas = Instantiate(AnimPreFabsList::Instance->playerCanvas, &bot.Child(0)).Require<PlayerCanvas>();
  controller.playerCanvas->isBotCanvas = true;
  controller.playerName = controller.playerCanvas->nameText;
  controller.AssignValues();
}

void AddSharkWake(Object& visuals, GameMode mode) {
  const BuildScope scope;
  Object& wake = visuals.AddChild("wake");
  auto& shadow = wake.Add<BlobShadow>();
  shadow.size = {4.5f, 9};
  // The shadow falls just under the surface in one mode and far down in the other.
  shadow.groundHeight = mode == GameMode::UpperWater ? -1.5f : -15;

  if (mode == GameMode::UnderWater) {
    // A pool of light, since most sharks are as blue as the depths.
    visuals.GetInChildren<MeshRenderer>()->material.takesFog = false;
    auto& glow = wake.AddChild("glow", {0, -2, 0}).Add<SpriteRenderer>();
    glow.sprite = fx::Particle("glow");
    glow.size = {12, 16};
    glow.color = WithAlpha(Rgb(0xC8FFFA), 0.75f);
    glow.facing = SpriteRenderer::Facing::Up;
    // The rate is set on this shark's own copy of the bubbles, which trail 3 units behind it.
    Instantiate(fx::Bubbles(), &wake).SetLocalPosition({0, 0, -3}).Require<ParticleSystem>().settings.rate = 14;
    return;
  }
  auto& trail = wake.Add<TrailRenderer>();
  trail.sprite = fx::Particle("wake");
  // At the player's usual 14 units a second, 0.9 seconds leave a trail of about 12.6 units, which
  // widens from 3 to 7 towards its end.
  trail.seconds = 0.9f;
  trail.startWidth = 3;
  trail.endWidth = 7;
  trail.startColor = WithAlpha(theme::kFoam, 0.9f);
  trail.height = 0.08f;
  fx::AddEmitter(wake,
                 {.sprite = fx::Particle("foam"),
                  .facing = ParticleSettings::Facing::Up,
                  .rate = 22,
                  .loops = true,
                  .area = {1.3f, 0, 1},
                  .life = {0.5f, 0.8f},
                  .size = {1.2f, 2.2f},
                  .growth = 1.7f,
                  .spin = {-30, 30},
                  .colors = {WithAlpha(theme::kFoam, 0.8f)},
                  .fadeOut = 0.8f},
                 {0, -0.05f, -1});
}
