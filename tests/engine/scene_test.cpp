/*
 * Checks the order and timing of a scene's life: creation, start, routines, delayed calls, level
 * loads and the layout before drawing. Several tests let a component write its callbacks into a
 * shared journal, run a stated number of frames and compare the notes. Taking the journal empties
 * it, so a later expectation lists new notes alone. Frames come at 60 a second, which lets waits
 * be checked to the very frame.
 */
#include "engine/scene/input.h"
#include "engine/scene/levels.h"
#include "engine/scene/random.h"
#include "engine/scene/time.h"
#include "support/engine_test.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using Journal = std::vector<std::string>;

class Witness : public Component {
 public:
  explicit Witness(Journal& journal) : journal(journal) {}

  // Notes what happens around two kinds of wait: a timed one, and a nested routine that must end
  // before this one goes on.
  Routine Count() {
    Note("first");
    co_await Seconds(0.1f);
    Note("second");
    co_await Pause();
    Note("third");
  }
  Routine Fail() {
    co_await NextFrame();
    // Following an empty Ref throws, so the routine ends here with an error.
    Ref<Object>()->Destroy();
    Note("unreachable");
  }
  void Note(const char* what) { journal.push_back(object.name + " " + what); }

 private:
  Routine Pause() { co_await Seconds(1); }
  void OnCreate() override { Note("created"); }
  void OnEnable() override { Note("enabled"); }
  void Start() override { Note("started"); }
  void OnDisable() override { Note("disabled"); }
  void OnDestroy() override { Note("destroyed"); }

  Journal& journal;
};

class SceneTest : public EngineTest {
 protected:
  // Witnesses note their end in journal, which is destroyed before the base class, so the scene
  // has to be closed here.
  ~SceneTest() override { Quit(); }
  Journal Take() { return std::exchange(journal, {}); }
  Witness& StartedWitness() {
    Witness& witness = Object::Create("a").Add<Witness>(journal);
    RunFrames();
    Take();
    return witness;
  }

  Journal journal;
};

TEST_F(SceneTest, ComponentsAreCreatedAfterTheirTemplateAndStartedLater) {
  Ref<Object> made = Instantiate({"a", [&](Object& root) {
                                    root.Add<Witness>(journal);
                                    Object& hidden = root.AddChild("b");
                                    hidden.Add<Witness>(journal);
                                    hidden.SetActive(false);
                                    journal.push_back("built");
                                  }});
  // b is hidden while the template builds, so none of its callbacks run until it is shown.
  EXPECT_THAT(Take(), ElementsAre("built", "a created", "a enabled"));
  RunFrames();
  EXPECT_THAT(Take(), ElementsAre("a started"));

  made->Child(0).SetActive(true);
  EXPECT_THAT(Take(), ElementsAre("b created", "b enabled"));

  made->Child(0).Destroy();
  made->Destroy();
  // Destroy takes effect with the next frame, so the reference still holds. b was shown and
  // removed with no frame between, hence no start among its notes.
  EXPECT_TRUE(made);
  RunFrames();
  EXPECT_FALSE(made);
  EXPECT_THAT(Take(), ElementsAre("b disabled", "b destroyed", "a disabled", "a destroyed"));
}

TEST_F(SceneTest, ARoutineStartsAtOnceAndResumesOnTheFirstFrameAfterItsWait) {
  Witness& witness = StartedWitness();
  witness.StartRoutine(witness.Count());
  // 0.1 s is 6 frames: five are too few, and the sixth resumes the routine.
  RunFrames(5);
  EXPECT_THAT(Take(), ElementsAre("a first"));
  RunFrames(1);
  EXPECT_THAT(Take(), ElementsAre("a second"));

  Time::SetScale(0.5f);
  // At half scale a frame brings 1/120 s, so the pause of one second takes 120 frames.
  RunFrames(119);
  EXPECT_THAT(Take(), IsEmpty());
  RunFrames(1);
  EXPECT_THAT(Take(), ElementsAre("a third"));
}

TEST_F(SceneTest, DeactivationEndsRoutinesButOnlyRemovalEndsCallsAndConnections) {
  Witness& witness = StartedWitness();
  sigc::signal<void()> bell;
  witness.Listen(bell, [&] { journal.push_back("heard"); });
  witness.StartRoutine(witness.Count());
  witness.CallAfter(0.5f, [&] { journal.push_back("early"); });
  // Due at 3 s, while the component is removed at 2 s, so this must not be heard.
  witness.CallAfter(3, [&] { journal.push_back("late"); });
  witness.object.SetActive(false);
  Take();

  Wait(1);
  bell();
  witness.object.SetActive(true);
  Wait(1);
  // The routine would have noted its second step at 0.1 s had it lived through the deactivation.
  EXPECT_THAT(Take(), ElementsAre("early", "heard", "a enabled"));

  witness.DestroyComponent();
  Wait(2);
  bell();
  EXPECT_THAT(Take(), ElementsAre("a disabled", "a destroyed"));
}

TEST_F(SceneTest, AnErrorEndsOnlyItsHandler) {
  Witness& witness = StartedWitness();
  witness.StartRoutine(witness.Fail());
  witness.CallAfter(0, [&] { witness.Note("went on"); });
  RunFrames(3);
  EXPECT_THAT(Take(), ElementsAre("a went on"));
  EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(SceneTest, ALoadReplacesAllButSurvivorsAndResetsTime) {
  Levels::Define("1", [&] {
    Object::Create("b").Add<Witness>(journal);
    Object::Create("c").Add<Witness>(journal);
  });
  StartedWitness();
  Ref<Object> survivor = Object::Create("survivor");
  survivor->KeepAcrossLevels();
  // A stopped clock must not hold up the load, and both settings have to be back to normal after
  // it.
  Time::SetScale(0);
  Time::SetTargetRate(30);

  const auto load = Levels::LoadAsync(1);
  // Held back, the load waits at 0.9 and leaves the old level untouched. Once allowed, the old
  // level is torn down before the new one is made.
  load->allowActivation = false;
  Wait(2);
  EXPECT_FLOAT_EQ(load->progress, 0.9f);
  EXPECT_THAT(Take(), IsEmpty());

  load->allowActivation = true;
  RunFrames();
  EXPECT_THAT(Take(), ElementsAre("a disabled", "a destroyed", "b created", "b enabled", "c created", "c enabled",
                                  "b started", "c started"));
  EXPECT_TRUE(survivor && load->isDone);
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_EQ(Time::TargetRate(), 60);
}

/// Notes the frame time of each late update, and can show another object in its own.
class Arranger : public Component {
 public:
  explicit Arranger(std::vector<float>& deltas) : deltas(deltas) {}
  Ref<Object> shows;

 private:
  void LateUpdate() override {
    deltas.push_back(Time::Delta());
    // Emptied as the object is shown, so this happens once.
    if (shows) std::exchange(shows, nullptr)->SetActive(true);
  }
  std::vector<float>& deltas;
};

TEST_F(SceneTest, WhatALevelOrAFrameBringsIsLaidOutBeforeItIsDrawn) {
  std::vector<float> level, made, shown;
  Ref<Object> later;
  Levels::Define("1", [&] {
    Object& shower = Object::Create("shower");
    Object& hidden = Object::Create("hidden");
    hidden.Add<Arranger>(shown);
    hidden.SetActive(false);
    shower.Add<Arranger>(level).shows = hidden;
    later = Object::Create("later");
  });
  Levels::Load(1);
  RunFrames(1);
  // Laid out with no time passing, and what that showed as well.
  EXPECT_THAT(level, ElementsAre(0.0f));
  EXPECT_THAT(shown, ElementsAre(0.0f));

  // Added outside a load, so its first late update comes with an ordinary frame's time, not zero.
  later->Add<Arranger>(made);
  RunFrames(1);
  EXPECT_THAT(made, ElementsAre(Time::Delta()));
  RunFrames(1);
  EXPECT_THAT(level, ElementsAre(0.0f, Time::Delta(), Time::Delta()));
  EXPECT_THAT(shown, ElementsAre(0.0f, Time::Delta(), Time::Delta()));
}

TEST_F(SceneTest, SpaceIsLeftHandedAndPosesSurviveANewParent) {
  EXPECT_LT(glm::distance(Euler(0, 90, 0) * kForward, kRight), 1e-5f);
  EXPECT_LT(glm::distance(Euler(90, 0, 0) * kForward, -kUp), 1e-5f);
  // The last case looks straight down, where yaw and roll turn about the same line; the whole turn
  // has to come back as yaw.
  for (const Vec3& angles : {Vec3(30, 200, 45), Vec3(300, 10, 180), Vec3(90, 40, 0)}) {
    EXPECT_LT(glm::distance(EulerAngles(Euler(angles)), angles), 0.05f);
  }
  EXPECT_LT(Angle(LookRotation({1, -1, 0}), Euler(45, 90, 0)), 0.1f);

  Object& parent = Object::Create("parent").SetPosition({5, 0, 0}).SetRotation(Euler(0, 90, 0)).SetLocalScale(2);
  Object& child = Object::Create("child").SetPosition({9, 0, 0});
  child.SetParent(&parent);
  // 4 units along the parent's forward, halved by its scale of 2.
  EXPECT_LT(glm::distance(child.LocalPosition(), Vec3(0, 0, 2)), 1e-4f);
  parent.Move(kUp);
  EXPECT_LT(glm::distance(child.Position(), Vec3(9, 1, 0)), 1e-4f);
}

TEST_F(SceneTest, ATapWithinOneFrameIsSeenAsAPressAndThenARelease) {
  Input::Press({10, 20});
  // Both come before a frame runs. The release is held for the following frame, or the tap would
  // go unseen.
  Input::Release();
  RunFrames();
  EXPECT_TRUE(Input::WasPressed() && Input::IsHeld());
  RunFrames();
  EXPECT_TRUE(Input::WasReleased() && !Input::IsHeld());
}

TEST_F(SceneTest, ARelaunchForgetsProcessStateAndRepeatsTheSeed) {
  struct Cache {
    int hits = 0;
  };
  ++ProcessState<Cache>().hits;
  const float drawn = Random::Value();
  Relaunch();
  EXPECT_EQ(ProcessState<Cache>().hits, 0);
  EXPECT_EQ(Random::Value(), drawn);
}

}  // namespace
