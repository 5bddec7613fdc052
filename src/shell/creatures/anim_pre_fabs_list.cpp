/*
 * Keeps a list of creature templates and turns them into models: a template is found by product id
 * or list index, instantiated, then dressed by SetPlayerTexture in the skin and scale of its age.
 * The list is filled in OnCreate with the start creature first, and the fallback for unknown ids
 * depends on that order. Arena bots take a path of their own, which also retags their colliders
 * and adds a body and an off-screen indicator.
 */
#include "shell/creatures/anim_pre_fabs_list.h"

#include "core/constants.h"
#include "core/delimited_text.h"
#include "core/tag_manager.h"
#include "data/app_delegate.h"
#include "data/creatures/objects.h"
#include "data/creatures/product_data.h"
#include "engine/physics/collider.h"
#include "engine/scene/first_instance.h"
#include "engine/scene/random.h"
#include "engine/ui/off_screen_indicator.h"
#include "shell/creatures/creature_template.h"
#include "shell/creatures/skinned_mesh_flare_deformer.h"
#include "shell/creatures/texture_transition.h"
#include "shell/effects/effects.h"
#include "shell/kit/theme.h"
#include "shell/shell_hooks.h"

void AnimPreFabsList::OnCreate() {
  if (!RegisterFirst(Instance, *this)) return;
  object.KeepAcrossLevels();

  // The start creature must stay at index 0, where GetProductPrefab falls back to; the loop skips
  // it so that it is not listed twice.
  animPrefabs.push_back(CreatureTemplate(AppDelegate::startProductId));
  for (const DBProductInfo* creature : DBProductInfo::GetAllProductInfo()) {
    if (creature->productid != AppDelegate::startProductId)
      animPrefabs.push_back(CreatureTemplate(creature->productid));
  }
}

// Compares ids as text. The list must be filled first: on an empty one, at(0) throws.
const Template& AnimPreFabsList::GetProductPrefab(std::string_view productId) const {
  const auto found = std::ranges::find(animPrefabs, productId, &Template::name);
  return found == animPrefabs.end() ? animPrefabs.at(0) : *found;
}

// Tells a real match from the fallback by its name: an unknown id gets the start creature's
// template, whose name differs from the id asked for, so the start id is returned.
int AnimPreFabsList::GetProductId(int productId) const {
  const std::string name = std::to_string(productId);
  return GetProductPrefab(name).name == name ? productId : AppDelegate::startProductId;
}

// Scales the first child, "visuals", and leaves the root's own scale alone. The value is set, not
// multiplied, so repeated calls do not add up. An age that is none of the three named ones gets 1.
void AnimPreFabsList::SetAnimScale(Object& animObject, int myAgelevel) {
  animObject.Child(0).SetLocalScale(myAgelevel == Objects::kYoungAge       ? 0.75f
                                    : myAgelevel == Objects::kAdultAge     ? 0.9f
                                    : myAgelevel == Objects::kLegendaryAge ? 1.05f
                                                                           : 1.0f);
}

// The id goes through GetProductId first, so a fallback model also gets the fallback's skin. For a
// known 2808 the path is the folder, then "2808/2808" and the age suffix. The blend's first
// texture, the thin one, is kept, so its list must never be empty.
void AnimPreFabsList::SetPlayerTexture(Object& animObject, int productId, int myAgelevel) const {
  const TextureRef skin =
      Resources::LoadTexture(fmt::format("{0}{1}/{1}{2}", Constants::folderResourcesAnimal, GetProductId(productId),
                                         Objects::ProductAgeSuffix(myAgelevel)));

  // Both, since the blend is switched off in some shader modes.
  if (auto* blend = animObject.GetInChildren<textureTransition>())
    std::fill(blend->textures.begin() + 1, blend->textures.end(), skin);
  if (auto* renderer = animObject.GetInChildren<SkinnedMeshRenderer>()) renderer->material.SetTexture("_MainTex", skin);
  SetAnimScale(animObject, myAgelevel);
}

Object& AnimPreFabsList::GetAnimObject(int productId, int myAgelevel, bool isProductHolder, Object* parent) {
  if (isProductHolder) {
    // The holder is looked up on first use, and again if the reference has become empty. It
    // replaces any parent passed in, and an object with that tag must exist by now.
    if (!productHolder) productHolder = FindWithTag("ProductHolder");
    parent = &*productHolder;
  }

  Object& model = Instantiate(GetProductPrefab(std::to_string(productId)), parent);
  // Models in the holder skip this, so they keep their plain material and the hook never hears of
  // them.
  if (auto* flare = model.GetInChildren<SkinnedMeshFlareDeformer>(); flare && !isProductHolder) {
    if (TagManager::GetWaterReflectionAndSharkShaderTexture() == 2) flare->setMatBlend();
    ShellHooks::Instance().flaringModelBuilt(model);
  }
  // Comes after setMatBlend, which assigns another material: the skin is written to the material
  // in use at that moment, and would otherwise be lost with the old one.
  SetPlayerTexture(model, productId, myAgelevel);
  return model;
}

Object& AnimPreFabsList::GetAnimObject(const ProductData& productData, bool isProductHolder) {
  return GetAnimObject(productData.productInfo->productid, Objects::ProductAgeLevel(productData.myProduct),
                       isProductHolder);
}

Object& AnimPreFabsList::GetAnimObject(const Template& obj, int myAgelevel) {
  Object& model = Instantiate(obj);
  // The template's name is read as the product id, so it must be a number.
  SetPlayerTexture(model, ParseInt(obj.name), myAgelevel);
  return model;
}

Object& AnimPreFabsList::GetRunningAnimObject(bool isProductHolder) {
  return GetAnimObject(*ProductData::GetSelectedProductData(), isProductHolder);
}

int AnimPreFabsList::GetRunningProductLevel() {
  return Objects::ProductLevel(ProductData::GetSelectedProductData()->myProduct);
}

// Gives 0 when no creature is owned.
int AnimPreFabsList::GetMaxProductLevel() {
  int highest = 0;
  for (const ProductRef& owned : AppDelegate::sharedManager().allProductData) {
    highest = std::max(highest, Objects::ProductLevel(owned->myProduct));
  }
  return highest;
}

// `selectedBot` is an index into the list, not a product id; one out of range throws. The bot
// stays inactive until the caller switches it on.
Object& AnimPreFabsList::GetBotObject(int myAgelevel, Object* parent, int selectedBot) {
  const BuildScope scope;
  const Template& creature = animPrefabs.at(selectedBot);
  Object& bot = Instantiate(creature, parent);
  bot.SetActive(false);
  SetPlayerTexture(bot, ParseInt(creature.name), myAgelevel);

  bot.tag = "Bot";
  bot.Add<Rigidbody>();
  // Replaces the tag "PlayerShark" that the template gives the mouth: triggers, which bite, become
  // "BotEatCollider", and solid parts "Bot".
  for (Collider* collider : bot.GetAllInChildren<Collider>())
    collider->object.tag = collider->isTrigger ? "BotEatCollider" : "Bot";

  auto& indicator = bot.Add<IndicatorTarget>();
  indicator.CustomIndicatorPanel = demoFighterPanel;
  indicator.Color = Random::Pick(indicatorColors);
  ShellHooks::Instance().botBuilt(bot);
  return bot;
}

// OnCreate stocks the creatures; only colours and effects are set here. `playerCanvas` and
// `demoFighterPanel` stay unset.
AnimPreFabsList& AddAnimPreFabsList() {
  auto& factory = Object::Create("AnimPreFabsList").Add<AnimPreFabsList>();
  factory.indicatorColors = {theme::kDanger, theme::kCoral, theme::kAdvert, Rgb(0xFF8A2A), Rgb(0xFF5AC8)};
  factory.DashParticleFxPrefab = fx::DashStreak();
  factory.LevelUpFxPrefab = fx::LevelUp();
  factory.NPCKillFxPrefab = fx::BitePuff();
  factory.NPCKillBloodFxPrefab = fx::BitePuff();
  factory.EnemyDeathFxPrefab = fx::Explosion();
  return factory;
}
