/*
 * Turns the finger's place along the track into a value, and shows that value in the fill and the
 * handle before `changed` is raised.
 */
#include "engine/ui/slider.h"

void Slider::SetValue(float newValue) {
  // With the bounds reversed this gives minValue, where std::clamp would be undefined.
  const float old = std::exchange(value, std::max(minValue, std::min(newValue, maxValue)));
  Show();
  if (value != old) changed(value);
}

void Slider::OnHold(Vec2 finger) {
  const Box track = object.Require<Rect>().Bounds();
  if (!track.IsEmpty()) SetValue(Lerp(minValue, maxValue, (ToLocal(finger).x - track.min.x) / track.Size().x));
}

void Slider::Show() {
  // A range without width counts as empty, which avoids dividing by zero.
  const float share = maxValue > minValue ? Clamp01((value - minValue) / (maxValue - minValue)) : 0;
  if (fill) {
    fill->fill = Image::Fill::FromLeft;
    fill->fillAmount = share;
  }
  if (handle) {
    Place place = handle->GetPlace();
    place.anchorMin.x = place.anchorMax.x = share;
    handle->SetPlace(place);
  }
}
