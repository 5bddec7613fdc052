/*
 * Builds a row of stars from two layers in the same slots, sockets and lit stars, and shows a
 * value by switching its leading stars on.
 */
#include "shell/widgets/remarks_viewer.h"

#include "shell/kit/kit.h"

void RemarksViewer::ShowRemarkValue() {
  Object& holder = StarHolder ? *StarHolder : object;
  for (int i = 0; i < holder.ChildCount(); ++i) holder.Child(i).SetActive(i < RemarkValue);
}

RemarksViewer& kit::Stars(Object& parent, std::string name, const Place& place, int count, int lit) {
  Object& row = AddRect(parent, std::move(name), place);
  Object& sockets = AddRect(row, "sockets");
  auto& viewer = row.Add<RemarksViewer>();
  viewer.StarHolder = AddRect(row, "StarHolder");
  // A float index keeps the division from truncating: of three stars, the second spans 1/3 to 2/3.
  for (float i = 0; i < count; ++i) {
    const Place slot{{i / count, 0}, {(i + 1) / count, 1}};
    Picture(sockets, "socket", slot, Icon("star-empty"));
    Picture(*viewer.StarHolder, "star", slot, Icon("star"));
  }

  viewer.SetRemarkValue(lit);
  viewer.ShowRemarkValue();
  return viewer;
}
