/*
 * Assembles the shell's widgets, dialogs and pages from a few sliced pictures, and animates how
 * they appear and leave. Most builders add children to a parent at a given place, and several
 * measure the new object at once to derive fonts, radii and paddings, so a size must be settled
 * before the content is built. Small components do the motion: those that act each frame add
 * differences to a shared wobble, so that they can overlap, while entrances restart whenever their
 * object is enabled. Fitter and KeepUpright shrink layouts for parents that are too low.
 */
#include "shell/kit/kit.h"

#include <optional>

#include "data/app_delegate.h"
#include "engine/render/texture.h"
#include "engine/scene/time.h"
#include "services/prompts/notch_fix.h"

namespace kit {
namespace {

// The rim of the lip that stays visible around the face of a push button. The face's corner radius
// is smaller by the same amount, which keeps the rim even around the corners.
constexpr float kOutline = 3.5f;

Image& Sliced(Object& parent, std::string name, const Place& place, const char* shape, float radius, Color color) {
  Image& image =
      AddImage(parent, std::move(name), place, Resources::LoadSprite(std::string("Images/Kit/") + shape), color);
  // Cuts just short of the middle on both sides: a picture 128 wide is cut at 62, which leaves 4
  // pixels to stretch. `radius` then sets how large the corners are drawn, whatever the picture's
  // size. A missing picture gets no cut.
  image.slice = image.sprite ? image.sprite->width / 2 - 2 : 0;
  image.border = radius;
  return image;
}

// Measures the object as it is now. What is derived from it does not follow a later resize.
float HeightOf(const Object& object) { return object.Require<Rect>().Size().y; }

void AddGloss(Object& parent, float radius, float inset) {
  // On a face 100 high with an inset of 4, the anchors span 56 to 100; the size takes 4 off and
  // the shift moves the centre down by 2, so the gloss covers 56 to 96 and stays 4 clear of each
  // side.
  const Place upperPart{{0, 0.56f}, {1, 1}, {0, -inset / 2}, {-2 * inset, -inset}};
  Plate(parent, "gloss", upperPart, WithAlpha(kWhite, 0.3f), radius).bottomTint = WithAlpha(kWhite, 0.25f);
}

void AddButtonContent(KitButton& button, const ButtonLook& look) {
  // Sizes come from the face, not the whole button. With a face 100 high and both parts, the icon
  // is 78 wide and spans 17 to 95, and the label begins at 99 with a font of 52.
  Object& face = button.face->object;
  const float height = HeightOf(face);
  const bool hasBoth = !look.icon.empty() && !look.label.empty();
  const float iconSide = height * (hasBoth ? 0.78f : 0.84f);
  const float padding = height * 0.17f;

  if (!look.icon.empty()) {
    const Place place =
        hasBoth ? At(Anchor::Left, {padding + iconSide / 2, 0}, Vec2(iconSide)) : At({}, Vec2(iconSide));
    button.icon = Picture(face, "icon", place, Icon(look.icon));
  }
  if (!look.label.empty()) {
    const Place place = Fill(hasBoth ? padding + iconSide + 4 : padding, 2, padding, 2);
    button.label = Heading(face, "label", place, look.label, height * 0.52f);
  }
  if (!look.caption.empty()) {
    // Hangs on the button itself, unlike icon and label, so it does not move with the face.
    Heading(button.object, "caption", Across(0, -4, 28, -14), look.caption, theme::kCaptionSize);
  }
}

// Shrinks a held object by 0.05. It needs a Button on the same object.
class Squeeze : public Component {
  void LateUpdate() override {
    const bool isHeld = object.Require<Button>().IsPressed();
    const double now = Time::RealNow();
    // Keeps a quick tap visible for the least time, even when the finger is gone by the next
    // frame.
    if (isHeld) squeezedUntil = now + KitButton::kLeastSunkSeconds;
    const float wanted = isHeld || now < squeezedUntil ? -0.05f : 0;
    // Adds just the change since the last frame: -0.05 on pressing, +0.05 on release, and nothing
    // in between. Setting the scale outright would wipe out what other animations do to it.
    if (wanted != shown) object.AddWobble({.scale = Vec3(wanted - shown)});
    shown = wanted;
  }

  float shown = 0;
  double squeezedUntil = 0;
};

/// Springs up to the size that its template gave it.
class Popper : public Component {
 public:
  explicit Popper(float delay) : delay(delay) {}

 private:
  void OnEnable() override {
    pop.Kill();
    // Taken once, at the first showing. A later one may interrupt a pop, and the scale found then
    // would be too small.
    if (!rest) rest = object.LocalScale();
    // With a delay it waits at zero, so that it can't be seen before its turn; without one it
    // starts at 0.6 to be readable at once.
    object.SetLocalScale(*rest * (delay > 0 ? 0 : 0.6f));
    pop = tween::Scale(object, *rest, 0.28f).SetEase(Ease::OutBack).SetDelay(delay).InRealTime();
  }

  float delay;
  std::optional<Vec3> rest;
  Tween pop;
};

/// Fades its screen in, and lets its board rise into place, leaving every size as it is, so that each word reads
/// at its size from the first frame.
class Entrance : public Component {
 public:
  // Without a board the entrance is a plain fade, which is how FadeIn uses it.
  Entrance(Object* board, float delay) : board(board ? Ref<Object>(*board) : Ref<Object>()), delay(delay) {}

 private:
  static constexpr float kRise = 30;

  void OnEnable() override {
    fade.Kill();
    auto* group = object.Get<CanvasGroup>();
    if (!group) group = &object.Add<CanvasGroup>();
    group->alpha = 0;
    fade = tween::Fade(*group, 1, kComeInSeconds).SetEase(Ease::Linear).SetDelay(delay).InRealTime();
    // Until then t is clamped to 0, so the board waits 30 below its place.
    startsAt = Time::RealNow() + delay;
    // Puts the board low right away rather than at the next LateUpdate, so that it does not show
    // at its final place first.
    Rise();
  }
  void LateUpdate() override { Rise(); }

  void Rise() {
    if (!board) return;
    const float t = std::clamp(static_cast<float>(Time::RealNow() - startsAt) / (kComeInSeconds + 0.1f), 0.0f, 1.0f);
    // Runs from -30 to 0. OutBack goes past 1 on the way, so the board rises a little above its
    // place before it settles.
    const float below = -kRise * (1 - Eased(Ease::OutBack, t));
    if (below != shown) board->AddWobble({.position = Vec3(0, below - shown, 0)});
    // Survives hiding, so the next entrance moves the board by the right difference from where the
    // last one left it.
    shown = below;
  }

  Ref<Object> board;
  float delay;
  Tween fade;
  double startsAt = 0;
  float shown = 0;
};

// Fades and shrinks its object, hides it, then restores it for the next showing. The scale goes
// back to 1, so it is meant for objects that rest at that scale.
class Leaver : public Component {
 public:
  void Leave(float seconds, float shrinksTo) {
    auto* group = object.Get<CanvasGroup>();
    if (!group) group = &object.Add<CanvasGroup>();
    group->alpha = 1;
    // Stops input at once, so that a control can't be used while it fades.
    group->isInteractable = false;
    tween::Fade(*group, 0, seconds).SetEase(Ease::Linear).InRealTime();
    // Hiding hangs on the end of this tween, so it has to run even for FadeAway, where it goes
    // from 1 to 1 and serves as a timer.
    tween::Scale(object, shrinksTo, seconds).SetEase(Ease::InQuad).InRealTime().OnComplete(*this, [this, group] {
      object.SetActive(false);
      object.SetLocalScale(1);
      group->alpha = 1;
      group->isInteractable = true;
    });
  }
};

// Swells its object by 0 up to `growth` and back, about every 1.26 seconds (2 * pi / 5), without
// ever going below the resting size.
class Breather : public Component {
 public:
  explicit Breather(float growth) : growth(growth) {}

 private:
  void LateUpdate() override {
    const float now = growth * (0.5f + 0.5f * std::sin(5 * Time::RealNow()));
    object.AddWobble({.scale = Vec3(now - shown)});
    shown = now;
  }

  float growth;
  float shown = 0;
};

/// Scales its object, which fills its parent, about the middle until `design`, a child of it, fits the parent with
/// `overhang` beyond its edges and `margin` to spare, also while its entrance swells it by `growth`. It never grows it.
class Fitter : public Component {
 public:
  struct Room {
    Vec2 overhang{0};
    float margin = 12;
    float growth = 1;
    bool fitsWidth = true;
  };
  Fitter(Object& design, Room room) : design(design), room(room) {}

 private:
  // Fits before the first frame; LateUpdate then follows changes of the parent or the design.
  void OnEnable() override { Fit(); }
  void LateUpdate() override { Fit(); }
  void Fit() {
    if (!design) return;
    const Vec2 free = object.Parent()->Require<Rect>().Size() - 2.0f * room.margin;
    // Scaling is about the middle, so the side that reaches furthest counts, doubled. A design 900
    // by 1400 at the centre with an overhang of {18, 42} needs 936 by 1484. In a parent 1000 by
    // 1100 with a margin of 8, the height allows 1084 / 1484 = 0.73 and the width more than 1, so
    // the scale is 0.73.
    const Vec2 needed = 2.0f * (glm::abs(Vec2(design->LocalPosition())) +
                                (design->Require<Rect>().Size() / 2.0f + room.overhang) * room.growth);
    // A size of zero, as before a layout, gives no ratio and leaves the scale at 1.
    float scale = free.y > 0 && needed.y > 0 ? std::min(1.0f, free.y / needed.y) : 1;
    if (room.fitsWidth && free.x > 0 && needed.x > 0) scale = std::min(scale, free.x / needed.x);
    if (object.LocalScale().x != scale) object.SetLocalScale(scale);
  }

  Ref<Object> design;
  Room room;
};

/// Makes a root that fills a low parent as high as the upright reference, and shrinks it to fit.
void KeepUpright(Rect& root) {
  const Vec2 room = root.object.Parent() ? root.object.Parent()->Require<Rect>().Size() : Vec2(0);
  // Written as a negation so that NaN also ends here, along with a missing parent.
  if (!(room.y > 0) || room.y >= Canvas::kReference.y) return;

  // In a parent half as high as the reference, growth is 2: the root becomes twice the parent's
  // size and is scaled by one half. It covers the parent exactly, while its children are laid out
  // at the full reference height.
  const float growth = Canvas::kReference.y / room.y;
  root.SetPlace({Anchor::BottomLeft, Anchor::TopRight, {}, room * (growth - 1)});
  root.object.SetLocalScale(1 / growth);
}

}  // namespace

bool IsWide() { return !AppDelegate::sharedManager().isPortraitEnable; }

Template ScreenTemplate(std::string name, std::function<void(Object&)> build, bool arrangedForWide) {
  return {std::move(name), [build = std::move(build), arrangedForWide](Object& root) {
            Rect& rect = root.Add<Rect>();
            rect.SetPlace(Fill());
            // Has to come before `build`, because the builders measure their parents when they are
            // called.
            if (!arrangedForWide) KeepUpright(rect);
            // Skipped where one exists further up, so that the two do not both make room for the
            // notch.
            if (!root.GetInParent<Marlo::NotchFix>()) root.Add<Marlo::NotchFix>();
            build(root);
          }};
}

Sprite Icon(std::string_view name) { return Resources::LoadSprite("Images/Icons/" + std::string(name)); }

Text& Heading(Object& parent, std::string name, const Place& place, std::string text, float fontSize, Color color) {
  Text& heading = AddText(parent, std::move(name), place, std::move(text), fontSize);
  heading.color = color;
  // Small text gets the heavier outline: 29 takes 0.13, 30 and above take 0.1.
  heading.outline = fontSize < 30 ? 0.13f : 0.1f;
  heading.outlineColor = theme::kInk;
  heading.shadow = 0.07f;
  return heading;
}

Text& Body(Object& parent, std::string name, const Place& place, std::string text, float fontSize) {
  Text& body = AddText(parent, std::move(name), place, std::move(text), fontSize);
  body.color = theme::kInk;
  body.wraps = true;
  return body;
}

Image& Picture(Object& parent, std::string name, const Place& place, Sprite sprite) {
  Image& picture = AddImage(parent, std::move(name), place, std::move(sprite));
  picture.fit = Image::Fit::Inside;
  return picture;
}

Image& Panel(Object& parent, std::string name, const Place& place, Color color) {
  Image& panel = Sliced(parent, std::move(name), place, "panel", 44, color);
  // Keeps taps on the panel from reaching what lies behind it. Card, which uses the same picture,
  // leaves this alone.
  panel.blocksInput = true;
  return panel;
}

Image& Card(Object& parent, std::string name, const Place& place, Color color) {
  return Sliced(parent, std::move(name), place, "panel", 27, color);
}

Image& Plate(Object& parent, std::string name, const Place& place, Color color, float radius) {
  return Sliced(parent, std::move(name), place, "round", radius, color);
}

Image& Highlight(Object& parent, std::string name, const Place& place, Color color) {
  return Sliced(parent, std::move(name), place, "ring", 32, color);
}

Text& Ribbon(Object& parent, const Place& place, std::string title, Color color) {
  Object& ribbon = AddRect(parent, "ribbon", place);
  const float height = HeightOf(ribbon);
  // One picture serves both ends. The left anchor has x = 0, which gives outwards -1 and no turn;
  // the right one has x = 1, which gives 1 and half a turn. The tails are added before the band,
  // so that it covers their inner ends.
  for (const Vec2& end : {Anchor::Left, Anchor::Right}) {
    const float outwards = 2 * end.x - 1;
    AddImage(ribbon, "tail", At(end, Vec2(outwards * 0.12f, -0.16f) * height, Vec2(height * 0.86f)),
             Resources::LoadSprite("Images/Kit/ribbon-tail"), theme::Darker(color, 0.75f))
        .object.SetLocalRotation(Euler(0, 0, 180 * end.x));
  }

  Object& band = Card(ribbon, "band", Fill(), color).object;
  AddGloss(band, 14, 8);
  return Heading(band, "txtTitle", Fill(22, 4, 22, 8), std::move(title), height * 0.56f);
}

KitButton& PushButton(Object& parent, std::string name, const Place& place, const ButtonLook& look) {
  return MakePushButton(parent.AddChild(std::move(name)), place, look);
}

KitButton& MakePushButton(Object& root, const Place& place, const ButtonLook& look) {
  // The place comes first, since the measures below depend on the height. At 100 the radius is 30,
  // the lip 9 and the travel 8; at 50 the limits take over, with 20 and 5.
  root.Add<Rect>().SetPlace(place);
  const float height = HeightOf(root);
  const float radius = std::clamp(height * 0.3f, 20.0f, 30.0f);
  const float lipHeight = std::clamp(height * 0.09f, 5.0f, 11.0f);

  auto& button = root.Add<KitButton>();
  button.color = look.color;
  // One less than the lip, so that a sliver of it remains when the face is fully down.
  button.travel = lipHeight - 1;
  button.lip = Sliced(root, "lip", Fill(), "frame", radius, theme::Darker(look.color));
  button.face =
      Plate(root, "face", Fill(kOutline, kOutline, kOutline, kOutline + lipHeight), look.color, radius - kOutline);
  button.face->bottomTint = Color(0.9f, 0.9f, 0.92f, 1);
  AddGloss(button.face->object, radius - 8, 4);
  AddButtonContent(button, look);
  return button;
}

KitButton& CloseButton(Object& parent, std::string name, const Place& place) {
  KitButton& button = PushButton(parent, std::move(name), place, {.icon = "close", .color = theme::kDanger});
  // The icon exists because the look above names one; MakePushButton leaves it unset otherwise.
  button.icon->object.SetLocalScale(0.85f);
  return button;
}

KitButton& QuietButton(Object& parent, std::string name, const Place& place, std::string label) {
  Object& root = AddRect(parent, std::move(name), place);
  // Built without a lip or icon, so these members stay unset, and the travel is a fixed 3.
  auto& button = root.Add<KitButton>();
  button.travel = 3;
  button.face = Plate(root, "face", Fill(4), Rgb(0x3A62A8, 0.85f), 40);
  button.label = Heading(button.face->object, "label", Fill(18, 2, 18, 2), std::move(label), theme::kBodySize);
  return button;
}

Button& Tappable(Object& target) {
  Button& button = target.Add<Button>();
  target.Add<Squeeze>();
  return button;
}

Text& Pill(Object& parent, std::string name, std::string textName, const Place& place, Sprite icon) {
  Object& pill = Plate(parent, std::move(name), place, WithAlpha(theme::kInk, 0.8f), 60).object;
  const float height = HeightOf(pill);
  // The icon is larger than the pill and sticks out on the left: at a height of 60 it is 72 wide,
  // centred at 25.2, and so begins 10.8 outside. The text starts at 63, clear of it.
  Picture(pill, "icon", At(Anchor::Left, {height * 0.42f, 0}, Vec2(height * 1.2f)), std::move(icon));
  return Heading(pill, std::move(textName), Fill(height * 1.05f, 2, height * 0.3f, 2), "0", height * 0.62f);
}

Image& Bar(Object& parent, std::string name, std::string fillName, const Place& place, Color color) {
  Object& bar = Plate(parent, std::move(name), place, theme::kInk, 60).object;
  // 13 percent of the height within 2 to 4: a bar 20 high gets 2.6, one 40 high gets 4. Groove and
  // filling share it, so that they coincide.
  const float rim = std::clamp(HeightOf(bar) * 0.13f, 2.0f, 4.0f);
  Plate(bar, "groove", Fill(rim), Rgb(0x2C4675), 60);
  Image& filling = Plate(bar, std::move(fillName), Fill(rim), color, 60);
  filling.fill = Image::Fill::FromLeft;
  filling.bottomTint = Color(0.78f, 0.8f, 0.82f, 1);
  return filling;
}

Text& Badge(Object& parent, std::string name, const Place& place, std::string text, Color color) {
  Object& badge = Sliced(parent, std::move(name), place, "frame", 20, color).object;
  return Heading(badge, "label", Fill(8, 2, 8, 2), std::move(text), HeightOf(badge) * 0.62f);
}

Image& Backdrop(Object& parent, float opacity) {
  Image& backdrop = AddImage(parent, "backdrop", Fill(), nullptr, Rgb(0x05235C, opacity));
  backdrop.blocksInput = true;
  return backdrop;
}

void FitHeight(Object& target, Object& design, float overhang, float margin) {
  // Ignores the width, so a design wider than the target is not shrunk for it. As with any Fitter,
  // the target has to fill its parent.
  target.Add<Fitter>(design, Fitter::Room{.overhang = {0, overhang}, .margin = margin, .fitsWidth = false});
}

Object& Dialog(Object& root, std::string title, Vec2 size, Color ribbon, float entranceGrowth) {
  constexpr float kRibbonAbove = 42;
  // How far a close button on the top right corner stands out of the side.
  constexpr float kCloseBeside = 18;
  Backdrop(root);
  // Separates two scales: the Fitter sets that of the room, and the entrance that of the panel. On
  // one object they would overwrite each other.
  Object& room = AddRect(root, "room", Fill());
  Object& panel = Panel(room, "panel", At({}, size)).object;
  room.Add<Fitter>(panel,
                   Fitter::Room{.overhang = {kCloseBeside, kRibbonAbove}, .margin = 8, .growth = entranceGrowth});
  // Leaves 108 free on each side for the close button, up to a width of 560: a dialog 700 wide
  // gets a ribbon of 484.
  Ribbon(panel, At(Anchor::Top, {0, -2}, {std::min(size.x - 216, 560.0f), 84}), std::move(title), ribbon);
  // The screen under it dims as the panel springs up, rather than at once.
  FadeIn(root);
  PopIn(panel);
  return panel;
}

Image& Sea(Object& parent, std::string_view backdrop) {
  Image& sea = AddImage(parent, "sea", Fill(), Resources::LoadSprite("Images/Backdrops/" + std::string(backdrop)));
  sea.fit = Image::Fit::Cover;
  sea.blocksInput = true;
  return sea;
}

PageParts Page(Object& root, std::string title, std::string closeName, std::string_view backdrop) {
  constexpr float kHeaderHeight = 128;
  Sea(root, backdrop);
  Object& column = Column(root, "column", kArrangedForWide);
  // Braces evaluate from left to right, so the close button is added last and lies on top. The
  // ribbon, 84 high and centred 62 down, spans 20 to 104 and fits the header of 128.
  return {AddRect(column, "content", Fill(0, kHeaderHeight, 0, 0)),
          Ribbon(column, At(Anchor::Top, {0, -62}, {360, 84}), std::move(title), theme::kCoral),
          CloseButton(column, std::move(closeName), At(Anchor::TopRight, {-54, -62}, {72, 76}))};
}

Object& Column(Object& parent, std::string name, bool arrangedForWide) {
  const bool isLow = parent.Require<Rect>().Size().y < Canvas::kReference.y;
  // A high enough parent, or a layout arranged for wide screens, gets a column of the reference
  // width and the parent's own height.
  if (!isLow || arrangedForWide) {
    return AddRect(parent, std::move(name), {Anchor::Bottom, Anchor::Top, {}, {Canvas::kReference.x, 0}});
  }
  Object& room = AddRect(parent, "upright");
  // A layout made for upright screens keeps the full reference size in a low parent, and its room
  // is shrunk instead: to one half where the parent is half as high.
  Object& column = AddRect(room, std::move(name), At({}, Canvas::kReference));
  FitHeight(room, column, 0, 0);
  return column;
}

Object& SpeechBubble(Object& parent, std::string name, const Place& place, float tailAt) {
  Object& bubble = Card(parent, std::move(name), place).object;
  // `tailAt` is a share of the width, so 0.76 puts the tail three quarters along the lower edge.
  AddImage(bubble, "tail", At({tailAt, 0}, {0, -9}, {48, 48}), Resources::LoadSprite("Images/Kit/speech-tail"));
  return bubble;
}

Object& Mascot(Object& parent, std::string name, const Place& place, std::string_view mood) {
  const Sprite sprite = Resources::LoadSprite("Images/Mascot/" + std::string(mood));
  Object& mascot = Picture(parent, std::move(name), place, sprite).object;
  // Bobs between its place and 14 above, 1.3 seconds each way.
  tween::MoveLocal(mascot, tween::Y, place.position.y + 14, 1.3f)
      .SetEase(Ease::InOutSine)
      .SetLoops(kForever, Loop::Yoyo)
      .InRealTime();
  return mascot;
}

Object& MascotTip(Object& page, std::string name, std::string words) {
  const bool isWide = IsWide();
  // The tip has no size and acts as a point; mascot and bubble are placed relative to it, with
  // separate numbers for each layout.
  Object& tip =
      AddRect(page, std::move(name),
              isWide ? At(Anchor::BottomRight, {-kWideTipRoom / 2 - 10, 0}, {}) : At(Anchor::Bottom, {0, 320}, {}));
  Mascot(tip, "mascot", isWide ? At({-20, 150}, {360, 282}) : At({-50, -70}, {400, 313}), "crowned");
  Object& bubble = SpeechBubble(tip, "bubble", isWide ? At({0, 384}, {430, 150}) : At({0, 140}, {520, 116}), 0.76f);
  Body(bubble, "words", Fill(24, 10, 24, 16), std::move(words), 30);
  PopIn(bubble, 0.2f);
  return tip;
}

Image& Sunburst(Object& parent, const Place& place, Color color) {
  Image& rays = AddImage(parent, "sunburst", place, Resources::LoadSprite("Images/Effects/rays"), color);
  // A full turn in 24 seconds ends as it began, so the loop restarts without a jump.
  tween::RotateBy(rays.object, {0, 0, -360}, 24).SetEase(Ease::Linear).SetLoops(kForever).InRealTime();
  return rays;
}

// Adds a component that replays at each showing, so call it once per object, while building.
void PopIn(Object& target, float delaySeconds) { target.Add<Popper>(delaySeconds); }

void ComeIn(Object& screen, Object& board, float delaySeconds) { screen.Add<Entrance>(&board, delaySeconds); }

void FadeIn(Object& screen) { screen.Add<Entrance>(nullptr, 0.0f); }

void PopOut(Object& target, float seconds) {
  // Reuses the component of an earlier call, so that repeated closing does not pile them up.
  auto* leaver = target.Get<Leaver>();
  (leaver ? *leaver : target.Add<Leaver>()).Leave(seconds, 0.85f);
}

void FadeAway(Object& target, float seconds) {
  auto* leaver = target.Get<Leaver>();
  (leaver ? *leaver : target.Add<Leaver>()).Leave(seconds, 1);
}

void Pulse(Object& target, float growth) { target.Add<Breather>(growth); }

}  // namespace kit
