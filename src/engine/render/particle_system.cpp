/*
 * Emits, moves and expires the particles of one object, once a frame from Animate. Play and
 * OnEnable merely set flags; the next Animate turns them into StartEmitting, which resets the
 * clock, prewarms and fires the burst. Advance then ages what is alive and emits what the rate has
 * earned, for as long as isEmitting holds. Emit draws each particle's values from the settings, so
 * changed settings affect the draws of later particles, while gravity and drag act on living ones
 * too.
 */
#include "engine/render/particle_system.h"

#include "engine/scene/object.h"
#include "engine/scene/time.h"

namespace {

constexpr size_t kMostParticles = 2000;
constexpr int kPrewarmSteps = 30;

struct Seeds {
  std::mt19937 next;
};

}  // namespace

ParticleSystem::ParticleSystem() : random(ProcessState<Seeds>().next()) {}

void ParticleSystem::Play() {
  for (ParticleSystem* system : object.GetAllInChildren<ParticleSystem>()) system->wasAskedToPlay = true;
}

// Stays true after emission ends until the last particle has expired, and is already true between
// the request and the first step.
bool ParticleSystem::IsPlaying() const { return IsRunning() && (IsAboutToStart() || isEmitting || !particles.empty()); }

void ParticleSystem::OnEnable() {
  Listed::OnEnable();
  wasJustEnabled = true;
}

void ParticleSystem::OnDisable() {
  Listed::OnDisable();
  particles.clear();
  isEmitting = wasAskedToPlay = wasJustEnabled = false;
}

void ParticleSystem::Animate() {
  if (IsAboutToStart()) StartEmitting();
  wasAskedToPlay = wasJustEnabled = false;
  if (isEmitting || !particles.empty()) Advance(Time::Delta());
}

void ParticleSystem::StartEmitting() {
  // Read before anything is emitted: a system replayed while old particles are still in the air is
  // not prewarmed a second time.
  const bool wasIdle = particles.empty();
  isEmitting = settings.rate > 0;
  emittedSeconds = 0;
  if (settings.isPrewarmed && wasIdle) {
    // Runs one longest lifetime in 30 steps, so a life of 3 is simulated in steps of 0.1 s. The
    // steps also count towards emittedSeconds: a system that does not loop and has 5 seconds to
    // emit has about 2 left afterwards.
    for (int step = 0; step < kPrewarmSteps; ++step) Advance(settings.life.max / kPrewarmSteps);
  }
  // Comes after the prewarming, so that the burst begins at age 0 instead of having flown already.
  for (int i = 0; i < settings.burst; ++i) Emit();
}

void ParticleSystem::Advance(float seconds) {
  // Local particles live in the object's space, so world gravity is turned back by the object's
  // rotation; it then still pulls the same way when the object is tilted.
  const Vec3 gravity = settings.isLocal ? glm::inverse(object.Rotation()) * settings.gravity : settings.gravity;
  // An exponential makes the loss independent of the frame rate: two steps of half a second keep
  // the same share as one of a second. A drag of 0.5 keeps about 0.61 after one second.
  const float keptSpeed = std::exp(-settings.drag * seconds);
  for (Particle& particle : particles) {
    particle.age += seconds;
    particle.velocity = particle.velocity * keptSpeed + gravity * seconds;
    particle.position += particle.velocity * seconds;
    particle.degrees += particle.spin * seconds;
  }
  std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.life; });

  if (!isEmitting) return;
  // The remainder is carried to the next step. With a rate of 20 and a step of 0.06 s, 1.2 are
  // owed: one is emitted and 0.2 kept. At the particle limit Emit does nothing but the debt still
  // falls, so no backlog bursts out later.
  for (owed += settings.rate * seconds; owed >= 1; --owed) Emit();
  emittedSeconds += seconds;
  isEmitting = settings.loops || emittedSeconds < settings.seconds;
}

void ParticleSystem::Emit() {
  if (particles.size() >= kMostParticles) return;

  const bool spins = settings.spin.min != 0 || settings.spin.max != 0;
  Particle particle{
      .position = settings.area * Vec3{Draw({-1, 1}), Draw({-1, 1}), Draw({-1, 1})},
      .velocity = DrawDirection(),
      .size = Draw(settings.size),
      .age = 0,
      .life = Draw(settings.life),
      .degrees = spins ? Draw({0, 360}) : 0,
      .spin = Draw(settings.spin),
      .color = settings.colors.empty() ? kWhite : settings.colors[random() % settings.colors.size()],
  };
  particle.velocity *= Draw(settings.speed);

  if (!settings.isLocal) {
    // The position takes the object's translation through its w of 1, the velocity leaves it out
    // through 0. Size follows the length of the x axis alone, so under uneven scaling x decides.
    const Mat4& world = object.WorldMatrix();
    particle.position = world * Vec4(particle.position, 1);
    particle.velocity = world * Vec4(particle.velocity, 0);
    particle.size *= glm::length(world[0]);
  }
  if (particle.life > 0) particles.push_back(particle);
}

float ParticleSystem::Draw(Spread spread) {
  return glm::mix(spread.min, spread.max, std::generate_canonical<float, 24>(random));
}

Vec3 ParticleSystem::DrawDirection() {
  // Drawing the cosine uniformly, not the angle, spreads directions evenly over the sphere's cap.
  // A cone of 180 draws from -1 to 1, the full sphere; a cone of 0 gives 1, straight along the
  // axis.
  const float along = Draw({std::cos(glm::radians(settings.cone)), 1});
  const float aside = std::sqrt(std::max(1 - along * along, 0.0f));
  const float turn = Draw({0, glm::two_pi<float>()});

  const Vec3 axis = Normalized(settings.direction);
  // The helper must not be parallel to the axis, or the cross product would vanish and could not
  // be normalized. An axis close to vertical therefore takes kRight instead of kUp.
  const Vec3 side = Normalized(glm::cross(axis, std::abs(axis.y) < 0.9f ? kUp : kRight));
  return axis * along + (side * std::cos(turn) + glm::cross(axis, side) * std::sin(turn)) * aside;
}
