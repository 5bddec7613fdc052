#include "shell/kit/kit_button.h"

#include "shell/kit/theme.h"

void KitButton::LateUpdate() {
  if (isSunk != IsPressed()) {
    isSunk = !isSunk;
    face->object.SetLocalPosition(face->object.LocalPosition() + kUp * (isSunk ? -travel : travel));
  }

  if (!lip) return;
  face->color = isInteractable ? color : theme::kDisabled;
  lip->color = theme::Darker(face->color);
}
