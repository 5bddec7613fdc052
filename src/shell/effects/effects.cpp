/*
 * Builds particle effects as templates out of emitter settings, and plays them in the world. A
 * factory such as Splash lists its emitters, some of them made by the shared recipes Ring, Flash
 * and Stars, and hands the list to Effect, which wraps it in a function that fills an object when
 * the template is instantiated. Pictures are looked up while the factory runs, so a template that
 * is kept can be played again without building the list anew. A looping effect has no end of its
 * own: its owner, or the removal that Play sets, has to end it.
 */
#include "shell/effects/effects.h"

#include "engine/render/texture.h"
#include "shell/kit/theme.h"

namespace fx {
namespace {

using Facing = ParticleSettings::Facing;

constexpr Color kGold = Rgb(0xFFE25A);

/// The first emitter stands on the root, so that playing it plays them all.
Template Effect(std::string name, std::vector<ParticleSettings> emitters) {
  // The list must hold at least one emitter, since front() of an empty vector is undefined. The
  // function owns the list and copies settings out of it, so one template can fill many objects.
  return {std::move(name), [emitters = std::move(emitters)](Object& root) {
            root.Add<ParticleSystem>().settings = emitters.front();
            // Starts at 1 because emitter 0 is on the root already: Splash, with three emitters,
            // gets two children, and Bubbles, with one, gets none.
            for (size_t i = 1; i < emitters.size(); ++i) AddEmitter(root, emitters[i]);
          }};
}

// A single particle that grows while it fades. Facing Up lays it flat, as in Splash; BitePuff and
// Evolution pass Camera to turn it to the viewer.
ParticleSettings Ring(Color color, float size, float growth, float life, Facing facing = Facing::Up) {
  // Designated initialisers have to follow the order in which ParticleSettings declares its
  // fields, here and in the lists below; a field out of order does not compile.
  return {.sprite = Particle("ring"),
          .facing = facing,
          .burst = 1,
          .life = {life},
          .size = {size},
          .growth = growth,
          .colors = {color},
          .fadeOut = 0.7f};
}

// Additive blending adds the glow to what is behind it, so the alpha of the colour sets its
// strength: LevelUp passes gold at 0.6 for a softer flash than the full white of Evolution.
ParticleSettings Flash(Color color, float size, float life) {
  return {.sprite = Particle("glow"),
          .blend = Blend::Additive,
          .burst = 1,
          .life = {life},
          .size = {size},
          .growth = 1.5f,
          .colors = {color},
          .fadeOut = 0.8f,
          .isLocal = true};
}

// Speed and size are upper limits, with the lower ones at 60 percent: Stars(5, 13, 1.3f) in
// BitePuff gives five stars with speeds of 7.8 to 13 and sizes of 0.78 to 1.3.
ParticleSettings Stars(int count, float speed, float size) {
  return {.sprite = Particle("star"),
          .burst = count,
          .speed = {speed * 0.6f, speed},
          .life = {0.5f, 0.9f},
          .size = {size * 0.6f, size},
          .growth = 0.4f,
          .spin = {-240, 240},
          .drag = 2.5f,
          .colors = {kGold, kGold, kWhite}};
}

}  // namespace

Sprite Particle(std::string_view name) { return Resources::LoadSprite("Images/Effects/" + std::string(name)); }

ParticleSystem& AddEmitter(Object& parent, ParticleSettings settings, Vec3 localPosition) {
  // While the scope lasts, the new component is not yet created, so it finds its settings in place
  // when it starts. Without the scope it could start with the default ones.
  const BuildScope scope;
  auto& emitter = parent.AddChild("emitter", localPosition).Add<ParticleSystem>();
  emitter.settings = std::move(settings);
  return emitter;
}

Object& Play(const Template& effect, Vec3 position, float scale, float seconds) {
  // Position and scale are set inside the scope, so that the first particles already come out at
  // the right spot and size.
  const BuildScope scope;
  Object& object = Instantiate(effect).SetPosition(position).SetLocalScale(scale);
  // Counts for looping effects as well, so Bubbles played this way ends after `seconds`. The
  // returned reference must not be used after that.
  object.Destroy(seconds);
  return object;
}

Template Splash() {
  // A drop shot straight up at 18 peaks after 18 / 32 = 0.56 seconds, about 5 units up. Lives of
  // 0.6 to 1 second therefore show the drops falling back; a weaker gravity needs longer lives to
  // keep that.
  return Effect("Splash", {{.sprite = Particle("drop"),
                            .burst = 22,
                            .area = {1, 0, 1},
                            .cone = 32,
                            .speed = {9, 18},
                            .life = {0.6f, 1},
                            .size = {0.5f, 1.1f},
                            .growth = 0.5f,
                            .gravity = {0, -32, 0},
                            .colors = {theme::kFoam, Rgb(0xB5F3FF)}},
                           {.sprite = Particle("puff"),
                            .burst = 8,
                            .area = {1.2f, 0, 1.2f},
                            .cone = 60,
                            .speed = {3, 7},
                            .life = {0.4f, 0.7f},
                            .size = {1.6f, 2.6f},
                            .growth = 1.5f,
                            .spin = {-60, 60},
                            .gravity = {0, -8, 0},
                            .colors = {theme::kFoam}},
                           Ring(theme::kFoam, 3, 4, 0.8f)});
}

Template Bubbles() {
  // At 8 a second and lives of 1.2 to 2.2 seconds, some 10 to 18 bubbles are in view at a time.
  // Prewarming has them there from the first frame instead of letting the stream build up.
  return Effect("Bubbles", {{.sprite = Particle("bubble"),
                             .rate = 8,
                             .loops = true,
                             .isPrewarmed = true,
                             .area = Vec3(1),
                             .cone = 20,
                             .speed = {1.5f, 3.5f},
                             .life = {1.2f, 2.2f},
                             .size = {0.25f, 0.7f},
                             .growth = 1.4f,
                             .gravity = {0, 1, 0},
                             .fadeIn = 0.15f}});
}

Template BitePuff() {
  // The ring is gone after 0.3 seconds and the puffs after 0.5, so the stars, which live up to
  // 0.9, end the effect.
  return Effect("BitePuff", {{.sprite = Particle("puff"),
                              .burst = 7,
                              .area = Vec3(0.5f),
                              .speed = {4, 8},
                              .life = {0.3f, 0.5f},
                              .size = {1.2f, 2},
                              .growth = 1.5f,
                              .spin = {-90, 90},
                              .drag = 4,
                              .colors = {kWhite, kWhite, Rgb(0xFFC2C8)}},
                             Stars(5, 13, 1.3f),
                             Ring(kWhite, 2, 3, 0.3f, Facing::Camera)});
}

Template DashStreak() {
  // Short lives keep the trail close: the fastest streak covers 18 * 0.35 = 6.3 units before it is
  // gone. They also let the trail vanish soon after the emitters stop.
  return Effect("DashStreak", {{.sprite = Particle("streak"),
                                .facing = Facing::AlongMotion,
                                .rate = 70,
                                .loops = true,
                                .area = {1.8f, 0.8f, 2},
                                .direction = -kForward,
                                .cone = 4,
                                .speed = {10, 18},
                                .life = {0.2f, 0.35f},
                                .size = {2.5f, 4},
                                .colors = {theme::kFoam},
                                .fadeOut = 0.7f},
                               {.sprite = Particle("bubble"),
                                .rate = 60,
                                .loops = true,
                                .area = {1.2f, 0.6f, 1},
                                .speed = {1, 3},
                                .life = {0.3f, 0.6f},
                                .size = {0.4f, 1}}});
}

Template LevelUp() {
  ParticleSettings ring = Ring(kGold, 4, 3.5f, 0.6f);
  // Ring leaves isLocal at its default, so it is set on this copy, to match the sparks and the
  // flash. The stars are the one emitter here without it.
  ring.isLocal = true;
  // Half a second at a rate of 45 gives about 22 sparks, and the last is gone after 0.5 + 0.5 = 1
  // second.
  return Effect("LevelUp", {{.sprite = Particle("spark"),
                             .blend = Blend::Additive,
                             .rate = 45,
                             .seconds = 0.5f,
                             .area = {2.5f, 0.5f, 3},
                             .cone = 8,
                             .speed = {6, 12},
                             .life = {0.35f, 0.5f},
                             .size = {0.9f, 1.8f},
                             .growth = 0.3f,
                             .colors = {kGold, kWhite},
                             .isLocal = true},
                            Stars(12, 16, 1.6f),
                            ring,
                            Flash(WithAlpha(kGold, 0.6f), 9, 0.4f)});
}

Template Evolution() {
  // The sparks last longest: 1.4 seconds of emission plus a life of up to 0.9 makes 2.3 seconds,
  // which fits the 3 seconds that Play grants by default. Lengthening either needs a look at that
  // limit.
  return Effect("Evolution", {{.sprite = Particle("spark"),
                               .blend = Blend::Additive,
                               .rate = 60,
                               .seconds = 1.4f,
                               .area = {3, 2, 3},
                               .cone = 25,
                               .speed = {2, 6},
                               .life = {0.5f, 0.9f},
                               .size = {0.6f, 1.5f},
                               .growth = 0.2f,
                               .colors = {kGold, theme::kShallows, kWhite}},
                              {.sprite = Particle("rays"),
                               .blend = Blend::Additive,
                               .burst = 1,
                               .life = {1.9f},
                               .size = {9},
                               .growth = 1.8f,
                               .spin = {70},
                               .colors = {WithAlpha(kGold, 0.7f)},
                               .fadeIn = 0.3f,
                               .isLocal = true},
                              Stars(18, 14, 1.3f),
                              Ring(kWhite, 3, 5, 0.7f, Facing::Camera),
                              Flash(kWhite, 9, 0.6f)});
}

Template Confetti() {
  // Throws 70 pieces at once and about 30 * 2.5 = 75 more after them. The last can live until 2.5
  // + 2.8 = 5.3 seconds, so a caller of Play has to pass more than its default of 3 to show them
  // to the end.
  return Effect("Confetti", {{.sprite = Particle("confetti"),
                              .burst = 70,
                              .rate = 30,
                              .seconds = 2.5f,
                              .area = {1, 0, 1},
                              .cone = 45,
                              .speed = {10, 26},
                              .life = {1.8f, 2.8f},
                              .size = {0.5f, 0.9f},
                              .spin = {-420, 420},
                              .gravity = {0, -9, 0},
                              .drag = 1.6f,
                              .colors = {theme::kCoins, theme::kCoral, theme::kGo, theme::kAdvert, kWhite},
                              .fadeOut = 0.2f}});
}

Template CoinSparkle() {
  // Over within 0.6 seconds, the longest life of a spark; the flash is gone after half of that.
  return Effect("CoinSparkle", {{.sprite = Particle("spark"),
                                 .blend = Blend::Additive,
                                 .burst = 9,
                                 .area = Vec3(0.6f),
                                 .speed = {2, 6},
                                 .life = {0.3f, 0.6f},
                                 .size = {0.8f, 1.6f},
                                 .growth = 0.2f,
                                 .drag = 3,
                                 .colors = {kGold, kWhite}},
                                Flash(WithAlpha(theme::kCoins, 0.7f), 3, 0.3f)});
}

Template Explosion() {
  // The parts start together and end in turn: the flash after 0.25 seconds, the ring after 0.4,
  // the puffs by 0.7 and the stars by 0.9. Changing one life shifts this sequence.
  return Effect("Explosion", {{.sprite = Particle("puff"),
                               .burst = 14,
                               .area = Vec3(0.6f),
                               .speed = {6, 14},
                               .life = {0.35f, 0.7f},
                               .size = {2, 3.6f},
                               .growth = 1.5f,
                               .spin = {-90, 90},
                               .drag = 4,
                               .colors = {Rgb(0xFF8A2A), theme::kCoins, theme::kDanger, Rgb(0x5C6480)}},
                              Stars(8, 22, 1.6f),
                              Ring(kWhite, 3, 5, 0.4f),
                              Flash(kGold, 9, 0.25f)});
}

}  // namespace fx
