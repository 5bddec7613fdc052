/*
 * Turns a line of text into a call on the driver and its outcome into JSON. The first word picks a
 * handler from a table; the handler reads the rest of the line through Arguments and adds its
 * fields to the answer. Problems with a line are thrown as exceptions, and Execute alone catches
 * them. The handlers keep no state of their own, so what lasts between lines lives in the driver
 * and the game.
 */
#include "playtest/commands.h"

#include <nlohmann/json.hpp>
#include <sstream>

#include "core/delimited_text.h"
#include "engine/scene/input.h"
#include "engine/scene/levels.h"
#include "engine/ui/inspection.h"
#include "platform/ad_mediation.h"
#include "playtest/arena_pilot.h"
#include "playtest/driver.h"

namespace {

using Json = nlohmann::ordered_json;

constexpr float kLongestWait = 1e6;

/// The rest of a command's line.
class Arguments {
 public:
  // Reading consumes the line, so the order of the calls below is the order of the words.
  explicit Arguments(const std::string& line) : words(line) {}

  std::string Word() {
    std::string word;
    if (!(words >> word)) throw std::invalid_argument("the line ends too soon");
    return word;
  }
  float Number() {
    const std::string word = Word();
    if (const auto number = TryParseFloat(word)) return *number;
    throw std::invalid_argument(word + " is no number");
  }
  /// All that is left, which may hold blanks.
  std::string Rest() {
    // At least one word is required. Words are joined by single blanks, so a longer run of blanks
    // inside a name is not kept.
    std::string text = Word();
    for (std::string word; words >> word;) text += " " + word;
    return text;
  }
  Vec2 LastPoint() {
    // Braces fix the order of evaluation from left to right, so the first number is x.
    const Vec2 point{Number(), Number()};
    End();
    return point;
  }
  void End() {
    if (std::string word; words >> word) throw std::invalid_argument("unexpected " + word);
  }

 private:
  std::istringstream words;
};

float LastSeconds(Arguments& arguments) {
  const float seconds = arguments.Number();
  arguments.End();
  // Zero is allowed and runs no frame.
  if (seconds < 0 || seconds > kLongestWait) throw std::invalid_argument("the time is out of range");
  return seconds;
}

void Wait(Driver& driver, Arguments& arguments, Json&) { driver.Wait(LastSeconds(arguments)); }

void Hunt(Driver& driver, Arguments& arguments, Json&) {
  // The condition does the steering: WaitUntil asks it before each frame, and it turns true when
  // no match is running. The seconds are read before that, so a bad line moves nothing.
  driver.WaitUntil([] { return !SteerArenaShark(); }, LastSeconds(arguments));
  // On a timeout the finger is still down, which would spoil a later tap.
  driver.Up();
}

void DescribeScreen(Driver& driver, Arguments&, Json& answer) {
  answer["level"] = Levels::Current();
  answer["buttons"] = answer["texts"] = Json::array();
  for (const auto& each : ui::PressableButtons())
    answer["buttons"].push_back({{"path", each.path}, {"x", each.center.x}, {"y", each.center.y}});
  // Text heights are given in window pixels: with a screen 1920 high and a window of 960, 40
  // becomes 20. Button centres stay in screen pixels, the unit that down and move take.
  const float toWindow = static_cast<float>(driver.options.window.height) / Screen::Height();
  for (const auto& each : ui::VisibleTexts()) {
    answer["texts"].push_back({{"path", each.path}, {"text", each.text}, {"height", each.capHeight * toWindow}});
  }
}

void Find(Driver& driver, Arguments& arguments, Json& answer) {
  // No match is no error: the list is then empty.
  answer["objects"] = Json::array();
  for (const Object* object : driver.Find(arguments.Rest())) {
    const Vec3 position = object->Position();
    answer["objects"].push_back({{"path", object->Path()}, {"position", {position.x, position.y, position.z}}});
  }
}

void ReadPreference(Driver&, Arguments& arguments, Json& answer) {
  const auto* value = Prefs().Find(arguments.Rest());
  // The visit keeps the stored type, so a number stays a JSON number. A key that is not stored
  // gives null.
  answer["value"] = value ? std::visit([](const auto& held) { return Json(held); }, *value) : Json();
}

void EndAdvert(Driver& driver, Arguments& arguments, Json&) {
  using enum platform::AdMediation::Ending;
  const std::map<std::string, platform::AdMediation::Ending> endings{
      {"reward", Reward}, {"skip", Skip}, {"fail", Fail}};
  const auto ending = endings.find(arguments.Rest());
  if (ending == endings.end()) throw std::invalid_argument("an advert ends with reward, skip or fail");
  // Both checks come before the script is set, so a refused line changes nothing.
  if (!TheDevice().Adverts().IsLocal()) throw std::invalid_argument("advertNetwork is not local");
  TheDevice().Adverts().Script(ending->second);
  driver.RunFrame();
}

void ReportStats(Driver& driver, Arguments&, Json& answer) {
  const auto timing = [](Driver::Timing ms) { return Json{{"median", ms.median}, {"p95", ms.p95}, {"max", ms.max}}; };
  const Driver::Stats stats = driver.TakeStats();
  // Errors and missing items are emptied as they are read, like the driver's timings, so a second
  // call right after reports only what is new.
  answer.update({{"frames", stats.frames},
                 {"logicMs", timing(stats.logic)},
                 {"drawMs", timing(stats.draw)},
                 {"drawCalls", stats.drawn.drawCalls},
                 {"triangles", stats.drawn.triangles},
                 {"objects", stats.objects},
                 {"residentMb", stats.residentMb},
                 {"errors", std::exchange(Engine::Current().Errors(), {})},
                 {"missing", std::exchange(Engine::Current().Missing(), {})}});
}

// A new command needs only an entry here. Handlers are plain function pointers, so a lambda in
// this table cannot capture.
const std::map<std::string, void (*)(Driver&, Arguments&, Json&)> kCommands{
    {"wait", Wait},
    {"hunt", Hunt},
    {"down", [](Driver& driver, Arguments& arguments, Json&) { driver.Down(arguments.LastPoint()); }},
    {"move", [](Driver& driver, Arguments& arguments, Json&) { driver.Move(arguments.LastPoint()); }},
    {"up", [](Driver& driver, Arguments&, Json&) { driver.Up(); }},
    {"tap", [](Driver& driver, Arguments& arguments, Json&) { driver.Tap(arguments.Rest()); }},
    {"screen", DescribeScreen},
    {"find", Find},
    {"pref", ReadPreference},
    {"advert", EndAdvert},
    {"background", [](Driver& driver, Arguments&, Json&) { driver.TheGame().SetInBackground(true); }},
    {"foreground", [](Driver& driver, Arguments&, Json&) { driver.TheGame().SetInBackground(false); }},
    {"shot", [](Driver& driver, Arguments& arguments, Json&) { driver.Shot(arguments.Rest()); }},
    {"stats", ReportStats},
};

}  // namespace

std::string Execute(Driver& driver, const std::string& line) {
  Json answer{{"ok", true}};
  try {
    Arguments arguments(line);
    const std::string name = arguments.Word();
    if (!kCommands.contains(name)) throw std::invalid_argument("unknown command " + name);
    kCommands.at(name)(driver, arguments, answer);
  } catch (const std::exception& error) {
    // Replaces the whole answer, so fields added before the failure are dropped; what the game has
    // already done stays done. For "wait x" the error is "x is no number".
    answer = {{"ok", false}, {"error", error.what()}};
  }
  // Without indentation the answer stays on one line. Invalid UTF-8 is replaced, because throwing
  // here would escape the handler above.
  return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}
