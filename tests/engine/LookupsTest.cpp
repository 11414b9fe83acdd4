// Lookups the frame leans on, kept fast by lists and remembered results: they must answer what a
// plain walk of the scene would answer, whatever happened to it in between.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/ui/Ui.h"

using namespace engine;

namespace {

struct Base : Behaviour<Base> {};
struct Derived : Behaviour<Derived, Base> {};
struct Other : Behaviour<Other> {};

// What the scene's lookups answered before they kept lists: every object in creation order.
template <class T>
std::vector<T*> Walk(const Scene& scene, bool includeInactive) {
    std::vector<T*> out;
    for (auto& o : scene.objects()) {
        if (o->isTemplate() || o->isDestroyed() || (!includeInactive && !o->activeInHierarchy())) continue;
        for (auto& c : o->components())
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    return out;
}

template <class T>
void ExpectSameAsAWalk(const Scene& scene, const std::string& step) {
    for (bool inactive : {false, true}) {
        std::vector<T*> found;
        scene.FindAll(found, inactive);
        const std::vector<T*> walked = Walk<T>(scene, inactive);
        EXPECT_EQ(found, walked) << step << (inactive ? ", hidden ones too" : "");
        EXPECT_EQ(scene.FindFirst<T>(inactive), walked.empty() ? nullptr : walked.front()) << step;
    }
}

TEST(Lookups, ABaseClassFindsItsDerivedTypesAndADerivedClassNeverItsBase) {
    Engine engine;
    Object& plain = engine.scene.CreateObject("plain");
    Base& base = plain.AddComponent<Base>();
    Object& both = engine.scene.CreateObject("both");
    Other& other = both.AddComponent<Other>();
    Derived& derived = both.AddComponent<Derived>();
    Base& later = both.AddComponent<Base>();
    // Asked in this order, a remembered answer for one pair of types would show in the next.
    EXPECT_EQ(plain.GetComponent<Derived>(), nullptr);
    EXPECT_EQ(both.GetComponent<Derived>(), &derived);
    EXPECT_EQ(plain.GetComponent<Base>(), &base);
    EXPECT_EQ(both.GetComponent<Base>(), static_cast<Base*>(&derived));  // the first that is one
    EXPECT_EQ(both.GetComponent<Component>(), static_cast<Component*>(&other));
    EXPECT_EQ(both.GetComponent<Camera>(), nullptr);
    std::vector<Base*> bases;
    both.GetComponentsInChildren(bases);
    EXPECT_EQ(bases, (std::vector<Base*>{&derived, &later}));
    ExpectSameAsAWalk<Base>(engine.scene, "start");
    ExpectSameAsAWalk<Derived>(engine.scene, "start");
}

TEST(Lookups, SceneWideListsFollowCopiesHidingReparentingAndDestruction) {
    Engine engine;
    Scene& scene = engine.scene;
    auto check = [&](const std::string& step) {
        ExpectSameAsAWalk<Base>(scene, step);
        ExpectSameAsAWalk<Derived>(scene, step);
        ExpectSameAsAWalk<Camera>(scene, step);
        ExpectSameAsAWalk<Canvas>(scene, step);
        EXPECT_EQ(engine.mainCamera(), scene.FindFirst<Camera>(false)) << step;
    };
    Object& a = scene.CreateObject("a");
    a.AddComponent<Camera>();
    check("before any list exists");  // the first lookup of a type finds what is already there
    Object& b = scene.CreateObject("b");
    b.AddComponent<Camera>();
    b.AddComponent<Derived>();
    Object& tmpl = scene.CreateTemplate("tmpl");
    tmpl.AddComponent<Base>();
    Object& part = scene.CreateObject("part", &tmpl);
    part.AddComponent<Derived>();
    part.AddComponent<Canvas>();
    check("a template is left out");
    Object& copy = scene.Instantiate(tmpl);  // the copy's parent gets its parts after its child's
    check("a copy of a tree");
    a.AddComponent<Base>();  // an older object gains one: it comes before the newer ones
    check("an older object gains one");
    a.SetActive(false);
    check("hidden");
    Object& holder = scene.CreateObject("holder");
    holder.SetActive(false);
    b.SetParent(&holder);
    check("moved under a hidden parent");
    b.SetParent(nullptr);
    a.SetActive(true);
    check("shown again");
    scene.Destroy(a);
    check("destroyed, before the end of the frame");
    engine.Step(1.f / 60.f);
    check("destroyed, after the end of the frame");
    scene.Destroy(copy);
    scene.Instantiate(tmpl);
    engine.Step(1.f / 60.f);
    check("a copy gone and another made in the same frame");
    scene.Clear();
    check("cleared");
    scene.CreateObject("again").AddComponent<Camera>();
    check("made again after the clear");
}

// A pose's matrix straight from the library's sine and cosine, as before any shortcut.
Affine Plain(const Transform& t) {
    const float r = t.localRotation() * kDegToRad, cs = std::cos(r), sn = std::sin(r);
    return {cs * t.localScale().x, sn * t.localScale().x, -sn * t.localScale().y, cs * t.localScale().y, t.localPosition().x, t.localPosition().y};
}

// The matrix a transform had before it kept its local matrix: the parents' poses, made afresh.
Affine Fresh(const Object& o) {
    Affine m = Plain(o.transform);
    for (const Object* p = o.parent(); p; p = p->parent()) m = Plain(p->transform) * m;
    return m;
}

float PlainAngle(const Affine& m) { return (m.a * m.d - m.b * m.c >= 0 ? std::atan2(m.b, m.a) : std::atan2(-m.c, m.d)) / kDegToRad; }

Vec2 PlainScale(const Affine& m) {
    const float r = PlainAngle(m) * kDegToRad, cs = std::cos(r), sn = std::sin(r);
    return {m.a * cs + m.b * sn, m.d * cs - m.c * sn};
}

std::vector<float> Bits(const Affine& m) { return {m.a, m.b, m.c, m.d, m.tx, m.ty}; }

TEST(Lookups, AWorldMatrixShowsEveryChangeAboveItAtOnce) {
    Engine engine;
    Scene& scene = engine.scene;
    Object& root = scene.CreateObject("root");
    Object& other = scene.CreateObject("other");
    Object& mid = scene.CreateObject("mid", &root);
    Object& leaf = scene.CreateObject("leaf", &mid);
    leaf.transform.SetLocalPosition({1, 0.5f, 0});
    other.transform.SetLocalPosition({-3, 2, 0});
    const std::vector<std::pair<std::string, std::function<void()>>> steps = {
        {"the grandparent moves", [&] { root.transform.SetLocalPosition({2, -1, 0}); }},
        {"the parent turns", [&] { mid.transform.SetLocalRotation(30); }},
        {"the grandparent scales", [&] { root.transform.SetLocalScale({2, 0.5f}); }},
        {"the parent mirrors", [&] { mid.transform.SetLocalScale({-1, 1}); }},
        {"the leaf itself moves", [&] { leaf.transform.SetLocalX(-4); }},
        {"the leaf turns", [&] { leaf.transform.SetLocalRotation(12.5f); }},
        {"the turned leaf only moves", [&] { leaf.transform.SetLocalY(7); }},
        {"the leaf turns back to none", [&] { leaf.transform.SetLocalRotation(0); }},
        {"the turned parent only moves", [&] { mid.transform.SetLocalPosition({0.25f, -3, 0}); }},
        {"a turn of minus zero", [&] { mid.transform.SetLocalRotation(-0.f); }},
        {"moved to another parent", [&] { leaf.SetParent(&other); }},
        {"the old parent moves", [&] { root.transform.SetLocalPosition({9, 9, 0}); }},
        {"the new parent turns", [&] { other.transform.SetLocalRotation(-75); }},
        {"moved keeping its place", [&] { leaf.SetParent(&mid, true); }},
        {"set back the same", [&] { mid.transform.SetLocalScale({-1, 1}); }},
        {"a root again", [&] { leaf.SetParent(nullptr); }},
    };
    Object& probe = scene.CreateObject("probe");
    for (const auto& [step, change] : steps) {
        // Read before the change, so a kept matrix, angle or inverse would show.
        (void)leaf.transform.worldMatrix();
        (void)leaf.transform.rotation();
        probe.SetParent(leaf.parent());
        probe.transform.SetPosition({5, 6});
        change();
        const Affine got = leaf.transform.worldMatrix(), want = Fresh(leaf);
        EXPECT_EQ(Bits(got), Bits(want)) << step;
        EXPECT_EQ(leaf.transform.rotation(), PlainAngle(want)) << step;
        const Vec2 scale = got.scale(), plainScale = PlainScale(want);
        EXPECT_EQ(std::vector<float>({scale.x, scale.y}), std::vector<float>({plainScale.x, plainScale.y})) << step;
        // Placing a sibling in the world goes through the parent's inverse as it stands now.
        probe.SetParent(leaf.parent());
        probe.transform.SetPosition({5, 6});
        const Vec2 local = leaf.parent() ? Fresh(*leaf.parent()).inverse().apply({5, 6}) : Vec2{5, 6};
        EXPECT_EQ(std::vector<float>({probe.transform.localPosition().x, probe.transform.localPosition().y}),
                  std::vector<float>({local.x, local.y}))
            << step;
    }
}

}  // namespace
