#pragma once

#include <string>

#include "engine/resources/resources.h"
#include "engine/ui/rect.h"
#include "engine/ui/text_layout.h"

/// What is drawn in a rectangle; one to an object. Every field may be set at any time.
class Graphic : public Component {
 public:
  Color color = kWhite;
  /// Stops the finger from reaching what lies under it. A button's rectangle always does.
  bool blocksInput = false;
};

/// A sprite, or a plain fill without one.
class Image : public Graphic {
 public:
  enum class Fill { Whole, FromLeft, FromBottom, Clockwise };
  enum class Fit {
    Stretch,
    Inside,  ///< keeps its proportions within the rectangle
    Cover,   ///< keeps its proportions and is cropped to the rectangle
  };

  Sprite sprite;
  Fit fit = Fit::Stretch;
  /// Sliced when above 0: this many sprite pixels at each edge keep their shape, drawn `border` canvas units thick,
  /// or thinner in a rectangle too small for that.
  float slice = 0;
  float border = 0;
  /// Shows only `fillAmount` of the picture, sliced ones too. Clockwise starts at the top.
  Fill fill = Fill::Whole;
  float fillAmount = 1;
  /// Multiplies `color`, fully at the bottom edge and not at all at the top.
  Color bottomTint = kWhite;
};

/// UTF-8 text, sharp at any scale, in the heading font with the fall-back font behind it.
class Text : public Graphic {
 public:
  enum class Align { Left, Center, Right };

  std::string text;
  /// The em, in canvas units. It shrinks until the text fits the rectangle.
  float fontSize = 32;
  Align align = Align::Center;
  /// Breaks lines at blanks; a line feed always breaks. The lines are centred vertically, by the height of capitals.
  bool wraps = false;
  /// Thickness as a share of the font size, up to 0.16; 0 for none.
  float outline = 0;
  Color outlineColor = kBlack;
  /// A copy in the outline's colour, this share of the font size lower.
  float shadow = 0;

  /// The glyphs as they now lie in the rectangle; worked out again only after a change. A side of 0 sets no limit.
  const TextLayout& Layout() const;

 private:
  mutable TextRequest laidOut;
  mutable TextLayout layout;
};

Image& AddImage(Object& parent, std::string name, const Place& place, Sprite sprite = nullptr, Color color = kWhite);
Text& AddText(Object& parent, std::string name, const Place& place, std::string text, float fontSize);
