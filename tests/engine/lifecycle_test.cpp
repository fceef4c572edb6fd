// Object lifetime: the order of the moments, built-then-woken scenes, deferred destruction and weak
// handles.
#include "engine/io/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Prefab.h"
#include "engine/object/World.h"
#include "test_support.h"

using namespace engine;
using enginetest::Journal;

class Lifecycle : public enginetest::EngineFixture {};

TEST_F(Lifecycle, MomentsRunInOrderAndStartPrecedesFirstUpdate) {
    Boot();
    std::vector<std::string> log;
    GameObject* g = GameObject::Create("A");
    auto* j = g->AddComponent<Journal>();  // outside a build: wakes at once, before fields are set
    j->log = &log;
    j->id = "A";
    h->Step(2);
    // Two steps give at least three entries: Start and Update in the first, Update in the second.
    // Awake and OnEnable are absent because they ran inside AddComponent, before log was set.
    ASSERT_GE(log.size(), 3u);
    EXPECT_EQ(log[0], "A:Start");
    EXPECT_EQ(log[1], "A:Update");
    EXPECT_EQ(log[2], "A:Update");
    g->SetActive(false);
    h->Step();
    // OnDisable being last also shows that the step after it ran no Update on the inactive object.
    EXPECT_EQ(log.back(), "A:OnDisable");
    Destroy(g);
    h->Step();
    EXPECT_EQ(log.back(), "A:OnDestroy");
}

TEST_F(Lifecycle, SceneBuildersFinishBeforeAnythingWakes) {
    // Static because the scene builder captures nothing and could not reach a local. It outlives
    // the test, hence the clear.
    static std::vector<std::string> log;
    log.clear();
    Boot({{"Boot", [](Scene) {
               auto* a = GameObject::Create("A")->AddComponent<Journal>();
               a->log = &log;  // set after AddComponent: Awake must still see it
               a->id = "A";
               GameObject* hidden = GameObject::Create("B");
               hidden->SetActive(false);
               auto* b = hidden->AddComponent<Journal>();
               b->log = &log;
               b->id = "B";
           }}});
    // Start and Update are already there, so Boot has run a first frame. B adds nothing while it
    // is inactive.
    EXPECT_EQ(log, (std::vector<std::string>{"A:Awake", "A:OnEnable", "A:Start", "A:Update"}));
    // The inactive one wakes only when first activated.
    GameObject::Find("A");
    // Goes through the world's list because Find skips inactive objects.
    for (auto& o : World::Get().objects())
        if (o->name == "B") o->SetActive(true);
    // Entries 0 to 3 belong to A. B wakes inside SetActive itself, with no step in between.
    EXPECT_EQ(log[4], "B:Awake");
    EXPECT_EQ(log[5], "B:OnEnable");
}

TEST_F(Lifecycle, DestroyMarksNowAndFreesAtFrameEnd) {
    Boot();
    GameObject* parent = GameObject::Create("P");
    GameObject* child = GameObject::Create("C", &parent->transform());
    // Weak handles: they don't keep the objects, and turn empty once these are freed.
    Ref<GameObject> rp(parent), rc(child);
    Destroy(parent);
    EXPECT_TRUE(rp);  // still readable for the rest of the frame
    EXPECT_TRUE(parent->IsMarkedForDestroy());
    // The mark reaches the children at once, not at the end of the frame.
    EXPECT_TRUE(child->IsMarkedForDestroy());
    // alive() is stricter than the bool test: it turns false at the mark, while the bool stays
    // true until the object is freed.
    EXPECT_FALSE(rc.alive());
    h->Step();
    EXPECT_FALSE(rp);
    EXPECT_FALSE(rc);
    // Gives null and not the old address, so a handle kept across frames can be tested before use.
    EXPECT_EQ(rp.get(), nullptr);
    Destroy(static_cast<GameObject*>(nullptr));  // harmless
}

TEST_F(Lifecycle, DestroyingAComponentKeepsItsObject) {
    Boot();
    GameObject* g = GameObject::Create("G");
    auto* j = g->AddComponent<Journal>();
    Ref<Journal> rj(j);
    // Given a component, Destroy removes only that; the object goes on and can still be found.
    Destroy(j);
    h->Step();
    EXPECT_FALSE(rj);
    EXPECT_EQ(g->GetComponent<Journal>(), nullptr);
    EXPECT_EQ(GameObject::Find("G"), g);
}

TEST_F(Lifecycle, PrefabsWakeAsAWholeAndReparentingKeepsWorldPlace) {
    Boot();
    static std::vector<std::string> log;
    log.clear();
    // The template sets log after AddComponent, as a scene builder does. Card:Awake is recorded
    // below only because waking waits until the whole template has been built.
    Prefab card{[](Transform* parent) {
        GameObject* root = GameObject::Create("Card", parent);
        auto* j = root->AddComponent<Journal>();
        j->log = &log;
        j->id = "Card";
        GameObject::Create("Face", &root->transform());
        return root;
    }};
    GameObject* holder = GameObject::Create("Holder");
    holder->transform().SetLocalPosition({10, 5, 0});
    holder->transform().SetLocalScale({2, 2, 1});
    // The position is in world space. Under a holder at x 10 with scale 2, world x 1 is local x (1
    // - 10) / 2 = -4.5.
    GameObject* c = Instantiate(card, Vec3{1, 1, 0}, &holder->transform());
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(log.front(), "Card:Awake");
    EXPECT_EQ(c->transform().childCount(), 1);
    EXPECT_EQ(c->transform().GetChild(0)->gameObject().name, "Face");
    // An index past the last child gives null.
    EXPECT_EQ(c->transform().GetChild(5), nullptr);
    Vec3 p = c->transform().position();
    EXPECT_NEAR(p.x, 1, 1e-4);
    c->transform().SetParent(nullptr);
    EXPECT_NEAR(c->transform().position().x, 1, 1e-4);
    // The card's own scale was 1 and the 2 came from the holder. Leaving the holder has to move
    // that 2 into the card, or it would shrink on screen.
    EXPECT_NEAR(c->transform().lossyScale().x, 2, 1e-4);
    EXPECT_EQ(Instantiate(Prefab{}), nullptr);
    EXPECT_TRUE(Log::Contains("Instantiate: the template is empty"));
}

TEST_F(Lifecycle, ActiveInHierarchyFollowsParents) {
    Boot();
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B", &a->transform());
    // Changes only A's own flag. B keeps activeSelf but is inactive in the hierarchy, which is
    // what Find goes by, so it comes back as soon as A does.
    a->SetActive(false);
    EXPECT_TRUE(b->activeSelf());
    EXPECT_FALSE(b->activeInHierarchy());
    EXPECT_EQ(GameObject::Find("B"), nullptr);
    a->SetActive(true);
    EXPECT_EQ(GameObject::Find("B"), b);
}
