/*
 * Lays text out only when something that shapes it has changed, and builds image and text objects
 * under a parent.
 */
#include "engine/ui/graphic.h"

const TextLayout& Text::Layout() const {
  const Rect* rect = object.Get<Rect>();
  const float alignment = align == Align::Left ? 0 : align == Align::Center ? 0.5f : 1;
  TextRequest request{text, rect ? rect->Bounds() : Box{}, fontSize, alignment, wraps, outline};
  // The bounds are part of the request, so a resized rect lays its text out anew. `laidOut` is
  // replaced only after the layout, so the two match.
  if (request != laidOut) {
    layout = LayOutText(request);
    laidOut = std::move(request);
  }
  return layout;
}

Image& AddImage(Object& parent, std::string name, const Place& place, Sprite sprite, Color color) {
  Image& image = AddRect(parent, std::move(name), place).Add<Image>();
  image.sprite = std::move(sprite);
  image.color = color;
  return image;
}

Text& AddText(Object& parent, std::string name, const Place& place, std::string text, float fontSize) {
  Text& label = AddRect(parent, std::move(name), place).Add<Text>();
  label.text = std::move(text);
  label.fontSize = fontSize;
  return label;
}
