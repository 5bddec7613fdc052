// gallery FOLDER: draws the contact sheets of the creatures and of the widget kit with the game's own renderer.
#include <unistd.h>

#include <string_view>

#include "data/creatures/db_product_info.h"
#include "engine/render/animator.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/levels.h"
#include "engine/scene/scene.h"
#include "playtest/driver.h"
#include "shell/claim/zoma_scorebar.h"
#include "shell/creatures/anim_pre_fabs_list.h"
#include "shell/kit/kit.h"
#include "shell/widgets/market_panel_buttons.h"
#include "shell/widgets/remarks_viewer.h"

namespace {

// One column of a creature sheet. The sheets fill these fields by position, as in {4, side}, so a
// new field belongs at the end.
struct View {
  int age = 1;
  Quat rotation = kNoRotation;
  bool isSilhouette = false;
};

/// Three creatures a row, each in three views.
void BuildCreatureSheet(const std::array<View, 3>& views) {
  constexpr Vec2 kCell{8.2f, 6.6f};
  auto& camera = Object::Create("camera").SetPosition({0, 0, -40}).Add<Camera>();
  // This comes to 27.39 units. Both creature sheets use windows of 7 to 5, so one size frames both
  // alike.
  camera.orthographicSize = 4.15f * kCell.y;
  camera.clear = Camera::Clear::SolidColor;
  camera.background = Rgb(0xBFEFFA);
  Object& labels = AddWorldCanvas(Object::Create("labels"), "canvas", {}, 0.04f).object;

  for (int index = 0; const DBProductInfo* creature : DBProductInfo::GetAllProductInfo()) {
    // The place of the leftmost view, with the nine columns running from -4 to 4. The division
    // drops the remainder, so index 4 starts at column -1 of the second row, which is (-8.2,
    // 16.83).
    const Vec2 first = Vec2(index % 3 * 3 - 4, 3.55f - index / 3) * kCell;
    // The canvas is scaled by 0.04, so world units are divided by it. One cell to the right is the
    // middle view: the first name lands at (-615, 513.25).
    kit::Heading(labels, "name", At((first + Vec2(kCell.x, -2.9f)) / 0.04f, {400, 30}), creature->product_name, 22);
    for (float column = 0; const View& view : views) {
      Object& model = AnimPreFabsList::Instance->GetAnimObject(creature->productid, view.age, false);
      model.SetPosition({first.x + kCell.x * column++, first.y, 0}).SetRotation(view.rotation);
      model.GetInChildren<Animator>()->Loop("idle");
      // The whole material is replaced, not just its colour, so nothing of the old one shows
      // inside the outline.
      if (view.isSilhouette)
        model.GetInChildren<MeshRenderer>()->material = {.shading = Shading::Unlit, .color = kBlack};
    }
    ++index;
  }
}

void BuildKitSheet() {
  const kit::PageParts page = kit::Page(AddCanvas(nullptr, "Canvas").object, "THE KIT", "close");
  Object& sheet = page.content;
  // Lets the layout below count y downwards from the top edge.
  const auto at = [](float x, float y, Vec2 size) { return At(Anchor::Top, {x, -y}, size); };
  AddScorebar(sheet, at(0, 26, {610, 44}));
  kit::Tabs(sheet, "tabs", at(0, 104, {590, 70}), {"Sharks", "Lands", "Farms"});

  Object& panel = kit::Panel(sheet, "panel", at(0, 336, {590, 300})).object;
  kit::Ribbon(panel, At(Anchor::Top, {}, {340, 72}), "A PANEL");
  kit::Body(panel, "body", At({0, 62}, {520, 70}), "Sentences are set in ink, and wrap and shrink until they fit.");
  Object& well = kit::Plate(panel, "well", At({0, -52}, {530, 130})).object;
  kit::Stars(well, "stars", At({-110, 28}, {250, 48}), 5, 3);
  kit::Badge(well, "badge", At({150, 28}, {110, 40}), "NEW");
  kit::Bar(well, "bar", "fill", At({0, -32}, {480, 32})).fillAmount = 0.65f;

  // The cards stand at -222, -74, 74 and 222, centred on the sheet with 14 between neighbours.
  for (int index = 0; const char* icon : {"chest", "egg", "island", "trophy"}) {
    Object& card = kit::Card(sheet, "card", at(-222 + 148 * index, 572, {134, 140})).object;
    kit::Picture(card, "icon", Fill(18), kit::Icon(icon));
    // The index has to rise for each card, so it does so inside the test. Only the egg is
    // highlighted.
    if (index++ == 1) kit::Highlight(card, "chosen", Fill(-6));
  }
  kit::PushButton(sheet, "pay", at(-152, 706, {286, 90}), {.label = "250", .icon = "coin", .color = theme::kCoins});
  kit::PushButton(sheet, "watch", at(152, 706, {286, 90}),
                  {.label = "FREE", .icon = "advert", .color = theme::kAdvert});
  kit::PushButton(sheet, "shop", at(-250, 826, {88, 88}), {.icon = "shop", .caption = "Shop"});
  kit::PushButton(sheet, "play", at(0, 830, {350, 120}), {.label = "PLAY", .icon = "play", .color = theme::kGo});
  kit::PushButton(sheet, "locked", at(250, 826, {88, 88}), {.icon = "lock", .caption = "Later"}).isInteractable = false;
  kit::QuietButton(sheet, "decline", at(0, 944, {260, 68}), "No thanks");
}

void Draw(const std::filesystem::path& file, platform::WindowSize size, std::function<void()> build) {
  // The process number keeps two runs apart. The sheets of one run share this name, so each
  // removes the folder before the next one launches.
  const auto folder = std::filesystem::temp_directory_path() / fmt::format("tidecrown-gallery-{}", getpid());
  Driver driver;
  driver.options = {.device = {.dataFolder = folder, .now = 0, .language = "English"}, .window = size};
  driver.Launch();
  Levels::Define("gallery", std::move(build));
  Levels::Load("gallery");
  driver.Wait(1);
  driver.Shot(file);
  // The game goes before its folder, since a game still open could write there again.
  driver.Quit();
  std::filesystem::remove_all(folder);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2 || argv[1][0] == '-') {
    fmt::print(stderr, "usage: gallery FOLDER\n");
    return argc == 2 && std::string_view(argv[1]) == "--help" ? 0 : 2;
  }

  const std::filesystem::path folder = argv[1];
  // The rightmost turn acts first: the model is turned to its side, then tipped about the fixed x
  // axis.
  const Quat threeQuarter = Euler(-14, 0, 0) * Euler(0, 128, 0), side = Euler(0, 90, 0),
             above = Euler(-90, 0, 0) * side;
  // The builder may capture by reference, because Draw builds, shoots and quits before it returns.
  Draw(folder / "creatures.png", {2016, 1440}, [&] {
    BuildCreatureSheet({{{1, threeQuarter}, {4, threeQuarter}, {7, threeQuarter}}});
  });
  Draw(folder / "outlines.png", {1512, 1080}, [&] {
    BuildCreatureSheet({{{4, side}, {4, Euler(-40, 0, 0) * side, true}, {4, above}}});
  });
  Draw(folder / "kit.png", {540, 960}, BuildKitSheet);
}
