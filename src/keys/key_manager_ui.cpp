/*
 * Shows the stored key count in a bar and lets keys in the level add to it. A touched key asks the
 * bar to collect it; the bar sends an icon flying and raises the count on arrival. The board's
 * change event then redraws the bar, so no caller has to refresh it. The bar and the key's
 * template are both built here in code.
 */
#include "keys/key_manager_ui.h"

#include "engine/physics/collider.h"
#include "engine/render/decals.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/first_instance.h"
#include "keys/pg_board.h"
#include "keys/pg_board_loader.h"
#include "shell/effects/effects.h"
#include "shell/kit/kit.h"
#include "shell/sound/sound_manager.h"

void KeyManagerUI::OnCreate() {
  // A later bar stops here: it neither fills itself nor listens for changes.
  if (!RegisterFirst(Instance, *this)) return;
  UpdateKeyCount();
  Listen(PGBoard::onUpdateKey, &KeyManagerUI::UpdateKeyCount);
}

void KeyManagerUI::KeyBarSetActive(bool action) {
  _isKeyCollectionEnabled = action;
  // Child 0 is the plate with all that is seen. The root stays active, and with it this component.
  object.Child(0).SetActive(action);
}

void KeyManagerUI::UpdateKeyCount() {
  const int keys = PGBoard::getUnlockedKeysAmount();
  // Slots count from 0, so 2 keys light slots 0 and 1.
  for (int slot = 0; const auto& icon : keyIconList) icon->sprite = slot++ < keys ? activeKeyIcon : deActiveKeyIcon;
  txtKeyCount->text = std::to_string(keys);
}

void KeyManagerUI::CollectKey() {
  if (!_isKeyCollectionEnabled) return;

  PlaySound(collectKeySFx);
  Object& icon = PgBoardLoader::Instance().GetKeyIconPrefab(object);
  tween::Scale(icon, 0.4f, 1);
  // The flight ends at the place the bar has now; a bar that moves meanwhile is not followed.
  tween::Move(icon, keyFlyDesTr->Position(), 1).OnComplete(*this, [&icon] {
    icon.Destroy();
    PGBoard::addUnlockedKeysAmount(1);
  });
}

void CollectableKey::OnTriggerEnter(Collider& other) {
  // The flag keeps a second touch, before the key is gone, from counting it twice.
  if (isCollide || !(other.HasTag("PlayerShark") || other.HasTag("Player"))) return;

  isCollide = true;
  KeyManagerUI::Instance->CollectKey();
  fx::Play(fx::CoinSparkle(), object.Position(), 2);
  object.Destroy();
}

KeyManagerUI& AddKeyBar(Object& parent, const Place& place) {
  // OnCreate fills the text and the icons, which are set further down, so it must not run before
  // they are in place.
  const BuildScope scope;
  Object& root = AddRect(parent, "KeyManagerUI");
  Object& plate = kit::Plate(root, "keyFlyDesTr", place, WithAlpha(theme::kInk, 0.8f), 30).object;

  auto& bar = root.Add<KeyManagerUI>();
  bar.keyFlyDesTr = plate;
  for (int slot = 0; slot < PGBoard::puzzleGameUnlockedKeysAmount; ++slot) {
    // The icons stand 36 apart, at 28, 64 and so on.
    bar.keyIconList.emplace_back(kit::Picture(plate, "key", At(Anchor::Left, {28 + 36 * slot, 0}, {38, 38}), nullptr));
  }
  bar.txtKeyCount = kit::Heading(plate, "txtKeyCount", At(Anchor::Right, {-26, 0}, {34, 36}), "", theme::kBodySize);
  bar.activeKeyIcon = kit::Icon("key");
  bar.deActiveKeyIcon = kit::Icon("key-empty");
  bar.collectKeySFx = Resources::LoadSound("Sounds/Keys/collectKeySFx");
  return bar;
}

Template CollectableKeyTemplate(float scale) {
  // The scale is captured by value, since the template is used after this call has returned.
  return {"CollectableKey", [scale](Object& root) {
            root.SetLocalScale(scale).Add<CollectableKey>();
            AddSphereCollider(root, 1.8f).AsTrigger();

            Object& key = AddModel(root, "Models/Props/Key").SetLocalPosition({0, 1.5f, 0});
            // Turns the model and not the root, which holds the trigger. The linear ease keeps the
            // speed even where one turn runs into the next.
            tween::RotateBy(key, {0, 360, 0}, 2).SetEase(Ease::Linear).SetLoops(kForever);
            auto& halo = key.Add<SpriteRenderer>();
            halo.sprite = fx::Particle("glow");
            halo.size = Vec2(6);
            halo.color = WithAlpha(theme::kCoins, 0.6f);
            halo.blend = Blend::Additive;
            fx::AddEmitter(key, {.sprite = fx::Particle("spark"),
                                 .blend = Blend::Additive,
                                 .rate = 6,
                                 .loops = true,
                                 .area = Vec3(1.4f),
                                 .life = {0.5f, 0.9f},
                                 .size = {0.7f, 1.3f},
                                 .fadeIn = 0.4f});
          }};
}
