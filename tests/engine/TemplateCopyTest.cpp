// A copy of a template points at its own parts: every shown reference into the copied tree (a
// monster's indicator, a row's labels) is moved onto the copy before any creation hook runs, and
// references that lead outside the tree are kept.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Ui.h"

using namespace engine;

namespace {

struct Holder;
struct Part : Behaviour<Part> {
    static void Reflect(reflect::Builder<Part>& b);
    Ref<Holder> owner;  // up the tree, to the root's holder
};

struct Holder : Behaviour<Holder> {
    static void Reflect(reflect::Builder<Holder>& b);
    Ref<Label> indicator;          // a grandchild's label
    Object* body = nullptr;        // a child, by a plain pointer
    Part* part = nullptr;          // a child's component, by a plain pointer
    std::vector<Ref<Label>> rows;  // one inside, one outside
    Ref<Object> outside;
    Ref<Holder> self;
    bool awakeSawOwnParts = false;
    void Awake() override {
        awakeSawOwnParts = indicator && body && body->parent() == gameObject() && &indicator->object() == body->Find("Indicator");
    }
};

void Part::Reflect(reflect::Builder<Part>& b) { b.field("owner", &Part::owner); }
void Holder::Reflect(reflect::Builder<Holder>& b) {
    b.field("indicator", &Holder::indicator)
        .field("body", &Holder::body)
        .field("part", &Holder::part)
        .field("rows", &Holder::rows)
        .field("outside", &Holder::outside)
        .field("self", &Holder::self);
}

TEST(TemplateCopy, ReferencesIntoATwoLevelTemplateNameTheCopysOwnParts) {
    Engine engine;
    Object& world = engine.scene.CreateObject("World");
    auto& worldLabel = world.AddComponent<Label>();
    Object& t = engine.scene.CreateTemplate("Monster");
    Object& body = engine.scene.CreateObject("Body", &t);
    Object& indicator = engine.scene.CreateObject("Indicator", &body);
    auto& label = indicator.AddComponent<Label>();
    auto& part = body.AddComponent<Part>();
    auto& holder = t.AddComponent<Holder>();
    holder.indicator.reset(&label);
    holder.body = &body;
    holder.part = &part;
    holder.rows = {Ref<Label>(&label), Ref<Label>(&worldLabel)};
    holder.outside.reset(&world);
    holder.self.reset(&holder);
    part.owner.reset(&holder);

    for (int copyOfACopy = 0; copyOfACopy < 2; ++copyOfACopy) {
        SCOPED_TRACE(copyOfACopy ? "a copy of a live copy" : "a copy of the template");
        const Object& from = copyOfACopy ? *engine.scene.FindObject("Monster") : t;
        Object& copy = engine.scene.Instantiate(from, &world);
        auto* h = copy.GetComponent<Holder>();
        ASSERT_NE(h, nullptr);
        Object* cBody = copy.Find("Body");
        ASSERT_NE(cBody, nullptr);
        Label* cLabel = cBody->Find("Indicator")->GetComponent<Label>();
        EXPECT_TRUE(h->awakeSawOwnParts) << "already remapped when its creation hook ran";
        EXPECT_EQ(h->indicator.get(), cLabel);
        EXPECT_EQ(h->body, cBody);
        EXPECT_EQ(h->part, cBody->GetComponent<Part>());
        ASSERT_EQ(h->rows.size(), 2u);
        EXPECT_EQ(h->rows[0].get(), cLabel);
        EXPECT_EQ(h->rows[1].get(), &worldLabel) << "outside the tree: kept";
        EXPECT_EQ(h->outside.get(), &world);
        EXPECT_EQ(h->self.get(), h);
        EXPECT_EQ(cBody->GetComponent<Part>()->owner.get(), h) << "up the tree as well";
        // The template keeps its own.
        EXPECT_EQ(holder.indicator.get(), &label);
        EXPECT_EQ(holder.body, &body);
        EXPECT_EQ(part.owner.get(), &holder);
    }
}

}  // namespace
