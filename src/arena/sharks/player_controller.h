#pragma once

#include "engine/motion/ease.h"
#include "engine/render/animator.h"
#include "engine/scene/object.h"
#include "engine/ui/graphic.h"

class Boat;
class PlayerCanvas;
class SkinnedMeshFlareDeformer;
class VisualRotator;
class textureTransition;

/// A shark of the arena, the player's or a bot. The root moves; its first child, the visuals, turns and grows.
/// shark_steering.cpp moves it, shark_contacts.cpp feeds and kills it, and shark_slide.cpp runs the slide ending.
class PlayerController : public Component {
 public:
  enum class PlayerType { Human = 0, Bot = 1 };

  explicit PlayerController(PlayerType type) : playerType(type) {}

  PlayerType playerType;
  Ref<Object> visuals;
  Ref<Animator> animator;
  Ref<PlayerCanvas> playerCanvas;
  Ref<Text> playerName;
  /// The player's alone, and only on a model that has them.
  Ref<SkinnedMeshFlareDeformer> skd;
  Ref<textureTransition> ts;

  /// The heading, on the ground plane. A shorter one swims slower.
  Vec3 moveDirection = kForward;
  float speed = 0;
  float scale = 1;
  int level = 1;
  /// Also counts rams, which pay nothing.
  int score = 0;
  /// The player's: the coins that the match has paid, for its prey and the slide's landing.
  int matchCoins = 0;
  /// The prey that the player has eaten, in either mode.
  int humanKillCount = 0;
  bool isDashing = false;
  bool _isKilled = false;
  /// The camera is pulling back after a growth step.
  bool cameraInterpolation = false;

  // The stages of the slide ending: on the run-up, leaping, and landed.
  bool enableTap = false;
  bool camEnabled = false;
  bool enableJUmpMechanics = false;

  bool IsHuman() const { return playerType == PlayerType::Human; }
  void AssignValues();
  void SetLevel(int newLevel);
  void OnGamePlayPaused(bool action) { isGamePlayPaused = action; }

  /// Reverses a bot, which then ignores walls for a while.
  void ChangeDirection();
  void FlipPlayer();
  void Jump();

  void AddScore(int amount);
  void CheckSize();
  void RefreshScale();
  // The two ends of a duel, called on the bot with the player's collider.
  void KillBot(Collider& other);
  void KillPlayer(Collider& other);
  /// The killer's lap of honour round the player's shark on the hook.
  void CircleTheCatch(Vec3 centre);
  /// Stops it sinking, wakes it if it was eaten, and brings it to its place on the podium at a size that the podium
  /// holds, over `seconds`. A bot's plate comes back once it stands there; the player's stays hidden.
  void TakePlaceOnPodium(const Object& place, float seconds, Ease ease);

 private:
  void OnCreate() override { AssignValues(); }
  void Start() override;
  void Update() override;
  void OnTriggerEnter(Collider& other) override;
  void OnCollisionEnter(Collider& other) override;

  Object& AddEffect(const Template& effect, Vec3 localPosition);
  /// Plays one of the shark's effects afresh and hides it after a second.
  void Flash(Object& effect);
  void UpdateStarveText() const;
  void UpdateFlare();

  void StepPlayer();
  void ReadDashGestures();
  void FollowDrag();
  Routine Dash();
  void TurnAtWall();
  void StepBot();
  Routine Wander();

  void Eat(Collider& prey);
  void Duel(Collider& player);
  void HitMissile(Collider& missile);
  void Ram(Boat& boat);
  void Die();
  void ShowDeathBurst();

  void Slide();
  void SlideTowards(const Object& destination, float pace);

  float originalSpeed = 0;
  float dashSpeedMultiplier = 0;
  float maxDragDistance = 40;
  float sensitivity = 300;
  float turnTresHold = 15;
  float movementSmoothing = 0;
  float rotationSmoothing = 0;
  bool isGamePlayPaused = false;

  Vec2 mouseStartPosition{0};
  Vec2 fingerUp{0};
  bool _singleTap = false;
  double _timeForDoubleTap = 0;
  bool swiped = false;
  bool dashCooldown = false;

  bool _isCollidingWall = false;
  bool _isFlipped = false;
  float _flipTimer = 0;
  Vec3 _flipDirection{0};

  int _scoreForFishVersion = 0;
  bool _canAttackFish = true;
  float _lastFishAttacked = 0;
  /// Swelling; otherwise it slowly thins.
  bool maximizingEnabled = false;
  bool _firstTargetReached = false;
  TaskId removal{};

  Ref<Object> DashParticleFx;
  Ref<Object> LevelUpFx;
  Ref<Object> NPCKillFx;
  Ref<VisualRotator> _visualRotator;
};
