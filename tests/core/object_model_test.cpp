/*
 * Drives a headless engine through creating, hiding, copying, moving and destroying objects, and
 * checks which component callbacks run and in what order. Recorder adds its tag and the callback's
 * name to the vector that journal points at; ObjectModelTest points journal at its own log for the
 * length of a test, so a whole sequence is compared at once. Destruction and scene loads take
 * effect at a frame's end, so those tests look both before and after it. The counting components
 * further down check that frame hooks are found through base types and follow the hierarchy's
 * state.
 */
#include <string>
#include <vector>

#include "core/engine_fixture.h"
#include "platform/core/game_object.h"

namespace wk::test {
namespace {

// Null whenever no ObjectModelTest is alive; Note tests it before each write.
std::vector<std::string>* journal = nullptr;

class Recorder final : public ComponentT<Recorder> {
public:
    // The tag is copied along with the component, so a clone's entries carry the same prefix as
    // its template's.
    explicit Recorder(std::string tagName = "r") : id(std::move(tagName)) {}
    std::string id;
    void Note(const char* what) {
        if (journal) journal->push_back(id + "." + what);
    }
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
};

class ObjectModelTest : public EngineTest {
protected:
    ObjectModelTest() { journal = &log; }
    // Runs before log and then the base's engine are destroyed. Were journal left set, a callback
    // fired while the engine tears its objects down would write into a vector that is already
    // gone.
    ~ObjectModelTest() override { journal = nullptr; }
    std::vector<std::string> log;
};

TEST_F(ObjectModelTest, LifecycleRunsInOrderAndDestructionWaitsForTheFrameEnd) {
    GameObject& go = scene().CreateObject("A");
    go.AddComponent<Recorder>();
    // Both callbacks run inside AddComponent, before any frame; Start waits for the first frame.
    EXPECT_EQ(log, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    log.clear();
    Step(2);  // the first 0.02 s fixed step falls due in the second 1/60 s frame
    // After one frame 0.0167 s has gathered, less than a fixed step, so only Start, Update and
    // LateUpdate run. After two it is 0.0333 s, enough for one step, which runs ahead of that
    // frame's Update.
    EXPECT_EQ(log, (std::vector<std::string>{"r.Start", "r.Update", "r.LateUpdate", "r.FixedUpdate", "r.Update",
                                             "r.LateUpdate"}));
    log.clear();
    scene().Destroy(go);
    // Destroy only queues the object: no callback has run yet.
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(scene().Find("A"), &go);  // still there until the frame ends
    scene().EndFrame();
    EXPECT_EQ(log, (std::vector<std::string>{"r.OnDisable", "r.OnDestroy"}));
    EXPECT_EQ(scene().Find("A"), nullptr);
}

TEST_F(ObjectModelTest, InactiveObjectsAwakeOnFirstActivationAndToggleEnable) {
    GameObject& parent = scene().CreateObject("P");
    parent.SetActive(false);
    // The child is active itself but sits under a hidden parent, so adding a component to it calls
    // nothing.
    GameObject& child = scene().CreateObject("C", &parent.transform());
    child.AddComponent<Recorder>();
    EXPECT_TRUE(log.empty());
    parent.SetActive(true);
    parent.SetActive(false);
    parent.SetActive(true);
    // Awake runs once, at the first showing. The hide then gives OnDisable and the second show
    // OnEnable alone.
    EXPECT_EQ(log, (std::vector<std::string>{"r.Awake", "r.OnEnable", "r.OnDisable", "r.OnEnable"}));
}

TEST_F(ObjectModelTest, FindSeesActiveObjectsWhileTransformFindSeesAll) {
    GameObject& root = scene().CreateObject("Root");
    GameObject& panel = scene().CreateObject("Panel", &root.transform());
    scene().CreateObject("Label", &panel.transform());
    panel.SetActive(false);
    // Label's own flag is still on; it is its hidden parent that keeps the scene search from
    // seeing it.
    EXPECT_EQ(scene().Find("Label"), nullptr);
    EXPECT_EQ(scene().Find("Panel"), nullptr);
    ASSERT_NE(root.transform().Find("Panel/Label"), nullptr);
    EXPECT_EQ(root.transform().Find("Panel/Label")->gameObject().name, "Label");
    EXPECT_EQ(root.transform().Find("Panel/Nope"), nullptr);
    EXPECT_EQ(root.transform().Find("Label"), nullptr);  // paths go one level at a time
    panel.SetActive(true);
    EXPECT_NE(scene().Find("Label"), nullptr);
    // The scene search takes a bare name at any depth as well as a full path from the root.
    EXPECT_NE(scene().Find("Root/Panel/Label"), nullptr);
}

TEST_F(ObjectModelTest, InstantiateCopiesTreeAndComponentsUnderTheCloneName) {
    GameObject& templ = scene().CreateObject("Monster");
    templ.tag = "Monster";
    templ.transform().SetLocalPosition({5, 6, 0});
    templ.AddComponent<Recorder>("m");
    scene().CreateObject("miniHpUI", &templ.transform());
    templ.SetActive(false);
    // Drops the template's own Awake, OnEnable and OnDisable, so that what follows can only come
    // from the copy.
    log.clear();
    GameObject& copy = scene().Instantiate(templ);
    EXPECT_EQ(copy.name, "Monster(Clone)");
    EXPECT_EQ(copy.tag, "Monster");
    EXPECT_EQ(copy.transform().localPosition(), (Vector3{5, 6, 0}));
    // Only the top object takes the "(Clone)" suffix; children keep their plain names, so path
    // lookups work in a copy too.
    ASSERT_NE(copy.transform().Find("miniHpUI"), nullptr);
    ASSERT_NE(copy.GetComponent<Recorder>(), nullptr);
    EXPECT_NE(copy.GetComponent<Recorder>(), templ.GetComponent<Recorder>());
    EXPECT_TRUE(log.empty());  // copied inactive: awakes when shown
    copy.SetActive(true);
    EXPECT_EQ(log, (std::vector<std::string>{"m.Awake", "m.OnEnable"}));
}

TEST_F(ObjectModelTest, WorldTransformsComposeThroughParents) {
    GameObject& root = scene().CreateObject("Root");
    root.transform().SetLocalScale({2, 2, 1});
    root.transform().SetLocalPosition({100, 0, 0});
    GameObject& child = scene().CreateObject("Child", &root.transform());
    child.transform().SetLocalPosition({10, 5, 0});
    // The parent's scale applies before its offset: 100 + 2 * 10 = 120 and 0 + 2 * 5 = 10.
    EXPECT_EQ(child.transform().position(), (Vector3{120, 10, 0}));
    child.transform().Translate({1, 0, 0});  // own axes carry rotation, not the parent's scale
    // The move is one world unit, which under a parent scaled by 2 is half a local unit.
    EXPECT_EQ(child.transform().localPosition(), (Vector3{10.5f, 5, 0}));
    child.transform().SetParent(nullptr);
    // Detaching keeps the world placement, 100 + 2 * 10.5 = 121, and the lost parent's scale moves
    // into the object's own.
    EXPECT_EQ(child.transform().position(), (Vector3{121, 10, 0}));
    EXPECT_EQ(child.transform().localScale(), (Vector3{2, 2, 1}));
}

TEST_F(ObjectModelTest, SceneLoadHappensAtFrameEndAndKeepsSurvivors) {
    Scene::Register("TestScene", [](Scene& s) { s.CreateObject("Built").AddComponent<Recorder>("b"); });
    GameObject& keeper = scene().CreateObject("Keeper");
    keeper.DontDestroyOnLoad();
    scene().CreateObject("Old");
    scene().LoadScene("TestScene");
    // LoadScene only records the request; the old objects stay until the frame has run.
    EXPECT_NE(scene().Find("Old"), nullptr);
    Step();
    EXPECT_EQ(scene().Find("Old"), nullptr);
    EXPECT_EQ(scene().Find("Keeper"), &keeper);
    EXPECT_NE(scene().Find("Built"), nullptr);
    EXPECT_EQ(scene().name(), "TestScene");
    // No Start or Update appears, because the new scene was built after this frame's updates had
    // passed.
    EXPECT_EQ(log, (std::vector<std::string>{"b.Awake", "b.OnEnable"}));  // awoken after the build
}

}  // namespace
}  // namespace wk::test

namespace wk::test {
namespace {

// Counts its updates; a type below it that adds nothing must still be updated through it.
class Counter : public ComponentT<Counter> {
public:
    void Update() override { ++updates; }
    int updates = 0;
};
// Names Counter as its base through the second template argument and overrides nothing itself.
class QuietCounter final : public ComponentT<QuietCounter, Counter> {};
class Idle final : public ComponentT<Idle> {};

TEST(ObjectHooks, ATypeCountsTheFrameHooksItOrAnyBaseOverrides) {
    EXPECT_EQ(Counter().frameHooks(), unsigned{Component::kUpdateHook});
    EXPECT_EQ(QuietCounter().frameHooks(), unsigned{Component::kUpdateHook});
    EXPECT_EQ(Idle().frameHooks(), 0u);
}

TEST_F(ObjectModelTest, HierarchyStateFollowsParentsThroughHidingMovingAndCopying) {
    GameObject& shown = scene().CreateObject("Shown");
    GameObject& hidden = scene().CreateObject("Hidden");
    hidden.SetActive(false);
    GameObject& child = scene().CreateObject("Child", &shown.transform());
    GameObject& grandchild = scene().CreateObject("Grandchild", &child.transform());
    Counter& counter = grandchild.AddComponent<QuietCounter>();
    Step();
    // Updates arrive through the override inherited from Counter.
    EXPECT_EQ(counter.updates, 1);

    child.transform().SetParent(&hidden.transform());
    EXPECT_FALSE(grandchild.activeInHierarchy()) << "moved under a hidden parent";
    Step();
    EXPECT_EQ(counter.updates, 1);
    hidden.SetActive(true);
    EXPECT_TRUE(grandchild.activeInHierarchy());
    shown.SetActive(false);
    child.transform().SetParent(&shown.transform());
    EXPECT_FALSE(grandchild.activeInHierarchy());
    // The object's own flag stays on; only the state worked out through its parents is off.
    EXPECT_TRUE(scene().CreateObject("Late", &grandchild.transform()).activeSelf());
    EXPECT_FALSE(scene().Find("Late")) << "made under a hidden parent: hidden in the hierarchy";

    child.SetActive(false);
    shown.SetActive(true);
    GameObject& copy = scene().Instantiate(child);
    EXPECT_FALSE(copy.activeInHierarchy()) << "a copy of a hidden object starts hidden";
    EXPECT_FALSE(copy.transform().GetChild(0).gameObject().activeInHierarchy());
    // The copied grandchild kept its own flag on, so showing the copy's top is enough to show
    // both.
    copy.SetActive(true);
    EXPECT_TRUE(copy.transform().GetChild(0).gameObject().activeInHierarchy());
}

}  // namespace
}  // namespace wk::test
