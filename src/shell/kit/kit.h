#pragma once

#include <string>
#include <string_view>

#include "engine/motion/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "shell/kit/kit_button.h"
#include "shell/kit/theme.h"

/// The pieces that every screen is made of. Each adds a child named `name` to `parent`, at a Place in canvas units, and
/// answers the component that the screen will want to keep.
namespace kit {

/// Whether the screen was wider than high when the game started, so that the screens lay out across it.
bool IsWide();

/// Whether a design places itself on a wide screen as well as on an upright one.
inline constexpr bool kArrangedForWide = true;

/// The place of a piece of a design `arrangedForWide`: centred at `upright`, or at `wide` on a wide screen.
inline Place Arranged(Vec2 upright, Vec2 wide, Vec2 size) { return At(IsWide() ? wide : upright, size); }

/// The template of a panel: `build` fills a root that covers the safe area of the screen. Name it after its class.
/// A design that is not `arrangedForWide` is kept together on a screen lower than the upright reference: its root is
/// as high as the reference there, and shrunk to the screen's height.
Template ScreenTemplate(std::string name, std::function<void(Object&)> build, bool arrangedForWide = false);

/// A picture of Images/Icons.
Sprite Icon(std::string_view name);

/// White with an ink outline: titles, numbers, and anything that stands on a picture or the world.
Text& Heading(Object& parent, std::string name, const Place& place, std::string text,
              float fontSize = theme::kHeadingSize, Color color = kWhite);
/// Ink and wrapping, for sentences on a panel.
Text& Body(Object& parent, std::string name, const Place& place, std::string text, float fontSize = theme::kBodySize);
/// Keeps its proportions.
Image& Picture(Object& parent, std::string name, const Place& place, Sprite sprite);

/// An outlined, rounded board with a lip. It blocks input.
Image& Panel(Object& parent, std::string name, const Place& place, Color color = theme::kPanel);
/// The same at a smaller scale, for a list cell or a tile. It lets input through.
Image& Card(Object& parent, std::string name, const Place& place, Color color = theme::kPanel);
/// A flat rounded shape without an outline: a well on a panel, a strip behind a text.
Image& Plate(Object& parent, std::string name, const Place& place, Color color = theme::kInset, float radius = 18);
/// A glowing border around its place, to mark the chosen card.
Image& Highlight(Object& parent, std::string name, const Place& place, Color color = theme::kCoins);
/// A title on a ribbon, whose tails reach beyond the place. Answers the text, named `txtTitle`.
Text& Ribbon(Object& parent, const Place& place, std::string title, Color color = theme::kPlain);

struct ButtonLook {
  std::string label;
  /// A name for Icon; the only thing on the button when there is no label.
  std::string icon;
  Color color = theme::kPlain;
  /// A small word under a square button.
  std::string caption;
};
KitButton& PushButton(Object& parent, std::string name, const Place& place, const ButtonLook& look);
/// The same out of a template's root.
KitButton& MakePushButton(Object& root, const Place& place, const ButtonLook& look);
/// The red cross, by default on the parent's top right corner.
KitButton& CloseButton(Object& parent, std::string name,
                       const Place& place = At(Anchor::TopRight, {-18, -18}, {72, 76}));
/// Words on a faint plate, for the way out that should not draw the eye.
KitButton& QuietButton(Object& parent, std::string name, const Place& place, std::string label);
/// Makes a card or a picture a button that shrinks a little under the finger.
Button& Tappable(Object& target);

/// A counter: an icon on the left end of a dark capsule. Answers its text, a child named `textName`; the icon is the
/// child "icon".
Text& Pill(Object& parent, std::string name, std::string textName, const Place& place, Sprite icon);
/// A progress bar. Answers the filling, a child named `fillName`: set its `fillAmount` and `color`.
Image& Bar(Object& parent, std::string name, std::string fillName, const Place& place, Color color = theme::kGo);
/// A small coloured capsule with a word or a number, such as a level or "NEW".
Text& Badge(Object& parent, std::string name, const Place& place, std::string text, Color color = theme::kDanger);

/// Scales `target`, which fills its parent, down about its middle until `design`, a child of it, fits the parent's
/// height with `overhang` above and below it and `margin` to spare: an upright design on a wide screen. It never
/// grows it.
void FitHeight(Object& target, Object& design, float overhang, float margin = 12);

/// Dims and blocks everything under the parent's rectangle.
Image& Backdrop(Object& parent, float opacity = 0.72f);
/// How much PopIn's spring swells its object beyond its size, at the most.
inline constexpr float kPopInGrowth = 1.04f;
/// A backdrop, and a panel with a title ribbon that pops up in its middle. Answers the panel; keep its top 60 units
/// free. The panel lies in `room`, which shrinks it where the screen is narrower or lower than the panel with its
/// ribbon and close button at the most that its entrance swells it, `entranceGrowth`, so that no frame of the entrance
/// cuts it at the screen's edge. A panel that can be lower, such as one around a list, may be given a height that
/// follows the screen's instead.
Object& Dialog(Object& root, std::string title, Vec2 size, Color ribbon = theme::kPlain,
               float entranceGrowth = kPopInGrowth);
/// An opaque picture of Images/Backdrops that fills and blocks the parent.
Image& Sea(Object& parent, std::string_view backdrop = "reef");
/// A full-screen page: an opaque sea, a title, and the close button `closeName` at the top right.
struct PageParts {
  /// The upright reference's width and the screen's height, below the title, at full size on a wide screen too.
  Object& content;
  Text& title;
  KitButton& close;
};
PageParts Page(Object& root, std::string title, std::string closeName, std::string_view backdrop = "reef");
/// A column as wide as the upright reference and as high as the parent. In a parent lower than the reference it keeps
/// an upright design together, as high as the reference and shrunk to the parent's height, unless the design is
/// `arrangedForWide` and places itself in the parent's height at full size.
Object& Column(Object& parent, std::string name = "column", bool arrangedForWide = false);
/// A panel with a tail, which hangs from its lower edge at that share of its width.
Object& SpeechBubble(Object& parent, std::string name, const Place& place, float tailAt);
/// The game's shark, drifting up and down. Its mood is "crowned" or "beaten".
Object& Mascot(Object& parent, std::string name, const Place& place, std::string_view mood);
/// The crowned shark saying a sentence, in the room that a short list leaves at the foot of its page. A wide screen
/// has it at the page's lower right, where a list beside it leaves `kWideTipRoom` units free.
Object& MascotTip(Object& page, std::string name, std::string words);
inline constexpr float kWideTipRoom = 470;
/// Slowly turning rays, to stand behind a prize.
Image& Sunburst(Object& parent, const Place& place, Color color = WithAlpha(theme::kCoins, 0.8f));

/// Springs up from nothing each time the object is shown, to the size that it had when it was first shown.
void PopIn(Object& target, float delaySeconds = 0);
/// How long a screen takes to come in over what it follows.
inline constexpr float kComeInSeconds = 0.3f;
/// Brings a screen in over the scene before it, each time it is shown: the whole of it fades in, so that the scene
/// gives way to it rather than cuts, while `board`, its main part, rises into its place. A screen that
/// leaves with its level fades into a curtain (shell/widgets/panel_loading.h).
void ComeIn(Object& screen, Object& board, float delaySeconds = 0);
/// Only the fade of it, for a screen whose board has an entrance of its own.
void FadeIn(Object& screen);
/// Shrinks a little as it fades away, and is hidden at the end, at its own size and opacity: a screen that gives way
/// to the one that opens over it.
void PopOut(Object& target, float seconds = 0.2f);
/// The same without shrinking, for what must stay readable to its end.
void FadeAway(Object& target, float seconds = 0.2f);
/// Breathes, to mark the one main action of a screen.
void Pulse(Object& target, float growth = 0.05f);

}  // namespace kit
