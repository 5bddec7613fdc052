/*
 * Mixes two neighbouring textures of a row by one blend value, and switches itself off in OnCreate
 * unless the shader mode is 2.
 */
#include "shell/creatures/texture_transition.h"

#include "core/tag_manager.h"

void textureTransition::OnCreate() {
  renderer = object.Get<MeshRenderer>();
  if (TagManager::GetWaterReflectionAndSharkShaderTexture() != 2) SetEnabled(false);
}

void textureTransition::Start() {
  textureBlend = 0.5f;
  Update();
}

void textureTransition::Update() {
  const int last = static_cast<int>(textures.size()) - 1;
  // With three textures, 0.75 gives position 1.5: textures 1 and 2 at a blend of 0.5.
  const float position = Clamp01(textureBlend) * last;
  const int index = static_cast<int>(position);
  renderer->material.SetTexture("_MainTex", textures.at(index));
  // The last texture has no next one and is paired with itself.
  renderer->material.SetTexture("_Texture2", textures.at(std::min(index + 1, last)));
  renderer->material.SetFloat("_Blend", position - index);
}
