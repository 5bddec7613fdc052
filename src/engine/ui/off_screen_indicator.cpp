/*
 * Running targets enter themselves in one list for the whole process, which every indicator reads
 * in LateUpdate. Each target out of sight gets the next arrow of the indicator's pool, which grows
 * on demand, and the arrows left over are hidden.
 */
#include "engine/ui/off_screen_indicator.h"

#include "engine/render/camera.h"
#include "engine/scene/engine.h"
#include "engine/scene/input.h"

namespace {

struct RunningTargets : std::vector<IndicatorTarget*> {};

/// From the middle of the screen towards a point out of sight; none for one in sight.
std::optional<Vec2> Bearing(const Camera& camera, Vec3 point) {
  const Vec4 inView = camera.ViewMatrix() * Vec4(point, 1);
  const Vec4 clip = camera.ProjectionMatrix() * inView;
  // Behind the camera w is negative, so the comparison fails and the point counts as out of sight.
  if (std::abs(clip.x) <= clip.w && std::abs(clip.y) <= clip.w) return std::nullopt;

  // Undivided by the depth, which would mirror what lies behind the camera.
  const Vec2 direction = Normalized(Vec2(inView));
  // A point straight behind has no sideways direction; its arrow points down.
  return direction == Vec2(0) ? Vec2(0, -1) : direction;
}

}  // namespace

void IndicatorTarget::OnEnable() { ProcessState<RunningTargets>().push_back(this); }

void IndicatorTarget::OnDisable() { std::erase(ProcessState<RunningTargets>(), this); }

void OffScreenIndicator::LateUpdate() {
  const Camera* viewer = camera ? camera.Get() : Camera::Main();
  if (!viewer) return HideFrom(0);

  size_t shown = 0;
  for (const IndicatorTarget* target : ProcessState<RunningTargets>()) {
    if (target->CustomIndicatorPanel && target->CustomIndicatorPanel.Get() != &object) continue;
    const auto bearing = Bearing(*viewer, target->object.Position());
    if (!bearing) continue;

    if (shown == arrows.size()) arrows.emplace_back(AddImage(object, "arrow", At({}, Vec2(arrowSize))));
    Image& arrow = *arrows[shown++];
    // Arrows belong to places in the order, not to targets, so one may serve another target in the
    // next frame and is set up anew each time.
    arrow.sprite = arrowSprite;
    arrow.color = target->Color;
    Point(arrow, *bearing);
  }
  HideFrom(shown);
}

void OffScreenIndicator::Point(Image& arrow, Vec2 direction) const {
  // How far the direction can be followed until each side is met, the nearer one deciding. With
  // half sides of 400 and 200 left, (0.8, 0.6) reaches 500 and 333, so the arrow stops at the top
  // edge. The small minimum avoids dividing by 0.
  const Vec2 reach = (object.Require<Rect>().Size() - arrowSize) / 2.0f / glm::max(glm::abs(direction), 1e-4f);
  arrow.object.SetLocalPosition(Vec3(direction * std::min(reach.x, reach.y), 0));
  // The angle is counted from up, anticlockwise: a direction to the right gives -90.
  arrow.object.SetLocalRotation(Euler(0, 0, glm::degrees(std::atan2(-direction.x, direction.y))));
  arrow.object.SetActive(true);
}

void OffScreenIndicator::HideFrom(size_t first) {
  for (size_t i = first; i < arrows.size(); ++i) {
    if (arrows[i]) arrows[i]->object.SetActive(false);
  }
}

OffScreenIndicator& AddOffScreenIndicator(Object& parent, std::string name, const Place& place, Sprite arrow) {
  auto& indicator = AddRect(parent, std::move(name), place).Add<OffScreenIndicator>();
  indicator.arrowSprite = std::move(arrow);
  return indicator;
}
