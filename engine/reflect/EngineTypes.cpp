// What the console shows of the engine's own parts.
#include "engine/audio/Audio.h"
#include "engine/core/Object.h"
#include "engine/physics/Physics.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Camera.h"
#include "engine/render/ScreenTint.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Ui.h"

namespace engine {

// `active` is a property so that a write goes through SetActive. The two entries made with get
// have no assign function and are read-only.
void Object::Reflect(reflect::Builder<Object>& b) {
    b.field("name", &Object::name)
        .field("tag", &Object::tag)
        .prop("active", [](Object& o) { return o.activeSelf(); }, [](Object& o, bool v) { o.SetActive(v); })
        .get("activeInHierarchy", [](Object& o) { return o.activeInHierarchy(); })
        .get("childCount", [](Object& o) { return int(o.children().size()); });
}

void Label::Reflect(reflect::Builder<Label>& b) { b.field("text", &Label::text).field("fontSize", &Label::fontSize); }
void Button::Reflect(reflect::Builder<Button>& b) { b.field("interactable", &Button::interactable).op("Press", &Button::Press); }
void UiImage::Reflect(reflect::Builder<UiImage>& b) { b.field("fillAmount", &UiImage::fillAmount).field("sprite", &UiImage::sprite); }
void Slider::Reflect(reflect::Builder<Slider>& b) {
    // Writing `value` goes through SetValue, while the limits and flags below are plain fields,
    // written directly without it.
    b.prop("value", [](Slider& s) { return s.value(); }, [](Slider& s, float v) { s.SetValue(v); })
        .field("minValue", &Slider::minValue)
        .field("maxValue", &Slider::maxValue)
        .field("wholeNumbers", &Slider::wholeNumbers)
        .field("interactable", &Slider::interactable);
}
void AudioSource::Reflect(reflect::Builder<AudioSource>& b) {
    // The clip appears as its name, or as an empty string when there is none, and can't be set
    // here. Volume is read from the field but written through SetVolume.
    b.get("clip", [](AudioSource& s) { return s.clip ? s.clip->name : std::string(); })
        .prop("volume", [](AudioSource& s) { return s.volume; }, [](AudioSource& s, float v) { s.SetVolume(v); })
        .field("loop", &AudioSource::loop)
        .get("isPlaying", [](AudioSource& s) { return s.isPlaying(); })
        .op("Play", &AudioSource::Play)
        .op("Stop", &AudioSource::Stop);
}
void SpriteRenderer::Reflect(reflect::Builder<SpriteRenderer>& b) {
    b.field("sprite", &SpriteRenderer::sprite)
        .field("flipX", &SpriteRenderer::flipX)
        .field("flipY", &SpriteRenderer::flipY)
        .field("sortingOrder", &SpriteRenderer::sortingOrder);
}
void Rigidbody2D::Reflect(reflect::Builder<Rigidbody2D>& b) {
    // The angle itself is read-only; MoveRotation is offered as an operation in place of a setter.
    b.get("rotation", [](Rigidbody2D& r) { return r.rotation(); }).op("MoveRotation", &Rigidbody2D::MoveRotation);
}
void Collider2D::Reflect(reflect::Builder<Collider2D>& b) {
    b.field("isTrigger", &Collider2D::isTrigger)
        .field("size", &Collider2D::size)
        .field("offset", &Collider2D::offset)
        .field("touchable", &Collider2D::touchable)
        .field("layer", &Collider2D::layer);
}
void Camera::Reflect(reflect::Builder<Camera>& b) {
    b.field("orthographicSize", &Camera::orthographicSize).field("offset", &Camera::offset);
}
void ScreenTint::Reflect(reflect::Builder<ScreenTint>& b) {
    // A property because field() takes only a direct member of the type, and alpha sits inside
    // `color`. The setter leaves the other colour channels as they are.
    b.prop("alpha", [](ScreenTint& t) { return t.color.a; }, [](ScreenTint& t, float a) { t.color.a = a; });
}
void Light2D::Reflect(reflect::Builder<Light2D>& b) { b.field("intensity", &Light2D::intensity); }

}  // namespace engine

namespace engine::reflect {

std::string NameOfObject(const Object* o) { return o ? o->name : std::string(); }

// Every component shows its object's name, active flag and the object itself.
const TypeInfo* ComponentBase() {
    // Built once, on the first call. TypeOf makes this the base of types that have gameObject()
    // and Clone() and name no base of their own. TypeInfo::Find looks in the type itself first, so
    // its own member of the same name hides one from here.
    static const TypeInfo info = [] {
        TypeInfo t;
        t.name = "Component";
        t.nameOf = [](void* p) {
            auto* c = static_cast<Component*>(p);
            return c->gameObject() ? c->object().name : std::string();
        };
        // Both containers must be filled: AllNames lists from `order`, while Find looks in
        // `members`.
        auto add = [&](const char* n, Member m) { t.order.push_back(n); t.members[n] = std::move(m); };
        Member go;
        // Returns an object node rather than a name, so a path can go on through it, as in
        // gameObject.name.
        go.get = [](void* p) { return ObjectNode(static_cast<Component*>(p)->gameObject()); };
        add("gameObject", go);
        Member active;
        active.get = [](void* p) {
            Object* o = static_cast<Component*>(p)->gameObject();
            Node n;
            n.kind = Node::Kind::Leaf;
            // Reading and writing differ: this shows whether the object is active in its hierarchy
            // and not destroyed, while assign calls SetActive on the object alone. A written true
            // can therefore still read back as false.
            n.leaf = o && o->activeInHierarchy() && !o->isDestroyed();
            n.assign = [o](const json& j) -> std::string {
                if (!j.is_boolean()) return "expected true or false";
                o->SetActive(j.get<bool>());
                return "";
            };
            return n;
        };
        add("active", active);
        return t;
    }();
    return &info;
}

}  // namespace engine::reflect
