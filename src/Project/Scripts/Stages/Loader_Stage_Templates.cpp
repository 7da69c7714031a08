/*
 * Turns the JSON text of one stage into a registered scene template. LoadStage reads the file and
 * hands its text to LoadStageFromText, which parses it and lets a Builder fill the template's root
 * inside the registration callback. Builder walks the object tree depth first and reads each JSON
 * object through a Fields reader, which checks types and ranges and remembers the keys it was
 * asked for. Links between objects are queued as closures during that walk and run after it, so a
 * path may name an object listed later. A setting that fails its check ends the build with a
 * Config_Error.
 */
#include "Project/Scripts/Stages/Loader_Stage_Templates.h"

#include <cmath>
#include <exception>
#include <functional>
#include <set>
#include <utility>
#include <vector>

#include "Plugins/KQ/Runtime/Expansion_Scene.h"
#include "Project/Scripts/Configs/Asset_Files.h"
#include "Project/Scripts/Configs/Config_Error.h"
#include "Project/Scripts/Enemy/Destroyer.h"
#include "Project/Scripts/Enemy/GoUp.h"
#include "Project/Scripts/Enemy/Randomizer.h"
#include "Project/Scripts/Enemy/Repeater.h"
#include "Project/Scripts/Enemy/TurnAround.h"
#include "Project/Scripts/Enemy/Values_Start.h"
#include "Project/Scripts/Stages/Activator_Obstacle_Behaviour.h"
#include "Project/Scripts/Stages/Behaviour_Obstacle_Angular_Velocity.h"
#include "Project/Scripts/Stages/Behaviour_Obstacle_Velocity.h"
#include "Project/Scripts/Stages/OldStage.h"
#include "Project/Scripts/Stages/Stage.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/json/Json.h"
#include "engine/media/MeshFilter.h"
#include "engine/media/MeshRenderer.h"
#include "engine/media/SpriteRenderer.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/SpringJoint2D.h"
#include "engine/text/TextMesh.h"

namespace Vorn::Stages {

namespace {

using Configs::Config_Error;
using Engine::JsonValue;
using Engine::SceneObject;
using Engine::Vector2;

/// The values a number field accepts.
struct Range {
    double min, max;
    bool isOpenBelow = false;  ///< min itself is refused

    // Words the range for the message in Number: an open lower bound reads "above" and a closed
    // one "from", so the author can tell whether the bound itself is allowed.
    std::string Text() const {
        auto number = [](double d) { return Engine::Json::Dump(JsonValue(d)); };
        return (isOpenBelow ? "above " + number(min) : "from " + number(min)) + " to " + number(max);
    }
};

// Stages are a few units wide and some tens tall; these bounds leave room for any design and
// keep every body, shape and joint far inside what the physics handles.
constexpr Range kAnyNumber{-1.0e6, 1.0e6};
constexpr Range kCoordinate{-1000.0, 1000.0};
// Signed, unlike kSize, so a part can be mirrored with a scale such as -1.
constexpr Range kScale{-1000.0, 1000.0};
// Zero is refused while 1000 itself passes; box sides, radii and the stage's own width and height
// all use this range.
constexpr Range kSize{0.0, 1000.0, true};
constexpr Range kMass{0.0, 1.0e6, true};
constexpr Range kNotNegative{0.0, 1.0e6};
// Applied to a number read as a float, so it caps the count but does not ask for a whole number.
constexpr Range kSpawnCount{0.0, 1000.0};
// Caps the point list of a polygon or an edge: 64 points pass, 65 are refused.
constexpr std::size_t kMaxPoints = 64;
// Every walk over a stage's objects is a recursion; no design needs more levels than these.
constexpr int kMaxDepth = 32;

/// Reads the keys of one JSON object and rejects the ones nobody asked for.
class Fields {
public:
    // Keeps a reference to the JSON value, not a copy, so the parsed file must outlive the reader.
    // The error prefix is its own copy.
    Fields(const JsonValue& value, std::string where) : _value(value), _where(std::move(where)) {
        // Refusing anything but an object here lets the other methods look up keys without
        // checking the kind of value again.
        if (!_value.is_object()) Fail("", "an object is required");
    }

    // With the prefix "a.json shape" and the key "type" the message starts: a.json shape field
    // "type": and an empty key drops the field part. Because it never returns, callers can treat
    // the code after a failed check as unreachable.
    [[noreturn]] void Fail(const std::string& key, const std::string& what) const {
        throw Config_Error(_where + (key.empty() ? "" : " field \"" + key + "\"") + ": " + what);
    }
    const std::string& Where() const { return _where; }

    // Asking is what makes a key known to Done, whether or not it is present. An optional key must
    // therefore be asked for even when its absence is fine.
    bool Has(const std::string& key) {
        _used.insert(key);
        return _value.contains(key);
    }
    // For nested objects and lists that another reader takes apart. Callers ask Has first, so the
    // key is there when at() looks it up.
    const JsonValue& Raw(const std::string& key) {
        _used.insert(key);
        return _value.at(key);
    }
    // The range applies to authored values only; the fallback is returned unchecked and may lie
    // outside it.
    float Float(const std::string& key, float fallback, Range range = kAnyNumber) {
        if (!Has(key)) return fallback;
        return Number(_value.at(key), key, range);
    }
    bool Bool(const std::string& key, bool fallback) {
        if (!Has(key)) return fallback;
        const JsonValue& v = _value.at(key);
        if (!v.is_boolean()) Fail(key, "true or false is required");
        return v.get<bool>();
    }
    std::string Text(const std::string& key, const std::string& fallback) {
        if (!Has(key)) return fallback;
        const JsonValue& v = _value.at(key);
        if (!v.is_string()) Fail(key, "a text is required");
        return v.get<std::string>();
    }
    std::string RequiredText(const std::string& key) {
        if (!Has(key)) Fail(key, "is required");
        // Has has already proved the key present, so the empty fallback is not used.
        return Text(key, "");
    }
    Vector2 Vec2(const std::string& key, Vector2 fallback, Range range = kAnyNumber) {
        if (!Has(key)) return fallback;
        return ToVec2(_value.at(key), key, range);
    }
    // Has no fallback, unlike the single-value readers: a missing key is an error. The minimum
    // count is left to the caller, because a polygon needs three points and an edge two.
    std::vector<Vector2> Points(const std::string& key) {
        if (!Has(key)) Fail(key, "a list of [x, y] points is required");
        const JsonValue& v = _value.at(key);
        if (!v.is_array() || v.size() > kMaxPoints)
            Fail(key, "a list of at most " + std::to_string(kMaxPoints) + " [x, y] points is required");
        std::vector<Vector2> out;
        for (const auto& p : v) out.push_back(ToVec2(p, key, kCoordinate));
        return out;
    }
    std::vector<std::string> Texts(const std::string& key) {
        std::vector<std::string> out;
        // A missing list counts as an empty one, so an activator without the key simply queues no
        // references.
        if (!Has(key)) return out;
        const JsonValue& v = _value.at(key);
        if (!v.is_array()) Fail(key, "a list of texts is required");
        for (const auto& t : v) {
            if (!t.is_string()) Fail(key, "a list of texts is required");
            out.push_back(t.get<std::string>());
        }
        return out;
    }
    /// Every key of the object must have been read.
    void Done() const {
        // Call this after the last read, since a key asked for later would still count as unknown
        // here. It catches a misspelt optional key, which would otherwise quietly take its
        // fallback.
        for (const auto& [key, value] : _value.items())
            if (!_used.count(key)) Fail(key, "is not a known setting here");
    }

private:
    Vector2 ToVec2(const JsonValue& v, const std::string& key, Range range) const {
        // A third element is accepted and ignored, so [1, 2, 0] reads as (1, 2).
        if (!v.is_array() || v.size() < 2 || v.size() > 3 || !v[0].is_number() || !v[1].is_number())
            Fail(key, "an [x, y] pair of numbers is required");
        return {Number(v[0], key, range), Number(v[1], key, range)};
    }
    // Every number is finite and inside its field's range, so that no value of a file can take
    // the physics outside what it can simulate.
    float Number(const JsonValue& v, const std::string& key, Range range) const {
        if (!v.is_number()) Fail(key, "a number is required");
        // The checks run on the double, before the cast, so a value such as 1e300 is refused
        // instead of overflowing the float.
        const double d = v.get<double>();
        // With kSize a 0 fails d > 0; with kNotNegative the same 0 passes d >= 0.
        const bool inside = range.isOpenBelow ? d > range.min : d >= range.min;
        if (!std::isfinite(d) || !inside || d > range.max)
            Fail(key, Engine::Json::Dump(v) + " is out of range (" + range.Text() + ")");
        return static_cast<float>(d);
    }

    const JsonValue& _value;
    std::string _where;
    std::set<std::string> _used;
};

/// Builds one stage's objects; references are resolved once every object exists.
class Builder {
public:
    explicit Builder(std::string source) : _source(std::move(source)) {}

    // Creates the three fixed children first, then the stage component that points at them, then
    // the authored objects, and last runs the queued references.
    void BuildRoot(SceneObject& root, const JsonValue& file) {
        Fields f(file, _source);
        const std::string id = f.RequiredText("id");
        const std::string form = f.Text("form", "OldStage");
        // Float would return its fallback of 0 unchecked, although kSize excludes 0, so a missing
        // height has to be caught before the read.
        if (!f.Has("height")) f.Fail("height", "a positive background scale is required");
        const float height = f.Float("height", 0.0f, kSize);
        const float width = f.Float("width", 4.0f, kSize);
        const std::string background = f.Text("background", "stage_background");
        const bool border = f.Bool("border", true);
        _root = &root;

        // OldStage::OnEnable searches for this child by name when its bg handle is empty, so the
        // two names must stay the same.
        SceneObject& back = SceneObject::Create("LevelBack", &root.GetTransform());
        back.GetTransform().SetLocalScale({width, height, 1.0f});
        auto& backRenderer = back.AddComponent<Engine::SpriteRenderer>();
        // A two-unit sprite: at scale s the background spans 2 x s, as the stacking expects.
        backRenderer.SetSprite(Engine::Sprite::Named(background, 200));
        backRenderer.SetSortingOrder(-10);

        SceneObject& top = SceneObject::Create("TopBorder", &root.GetTransform());
        // With height 10 the background spans y from -10 to 10, which puts the border at 10, on
        // the top edge.
        top.GetTransform().SetLocalPosition({0.0f, height, 0.0f});
        top.GetTransform().SetLocalScale({2.0f * width, 0.15f, 1.0f});
        top.AddComponent<Engine::SpriteRenderer>().SetSprite(Engine::Sprite::Named("stage_border"));
        // The border object exists even when the file turns it off, so SetBorderActive has
        // something to switch on later.
        top.SetActive(border);

        SceneObject& text = SceneObject::Create("txt_level", &root.GetTransform());
        // Sits 1.5 units above the bottom edge: height 10 gives y = -8.5.
        text.GetTransform().SetLocalPosition({0.0f, -height + 1.5f, 0.0f});
        auto& textMesh = text.AddComponent<Engine::TextMesh>();

        BaseStage* stage = nullptr;
        if (form == "OldStage") {
            auto& old = root.AddComponent<OldStage>();
            old.bg = &backRenderer;
            old.txt_level = &textMesh;
            stage = &old;
        } else if (form == "Stage") {
            auto& s = root.AddComponent<Stage>();
            s._textMesh = &textMesh;
            stage = &s;
        } else {
            // Fail does not return, so stage is set whenever the lines after this branch run.
            f.Fail("form", "\"OldStage\" or \"Stage\" is required");
        }
        stage->SetIdForTemplate(id);
        // Stage works from Background while OldStage works from its own bg, so the old form ends
        // up with both handles on the same renderer.
        stage->Background = &backRenderer;
        stage->TopBorder = &top;

        if (f.Has("objects")) {
            const JsonValue& objects = f.Raw("objects");
            if (!objects.is_array()) f.Fail("objects", "a list of objects is required");
            // Top-level objects start with an empty parent path and depth 0, which keeps the
            // root's own name out of every reference path.
            for (const auto& o : objects) BuildObject(root, o, "", 0);
        }
        // Checked before the references run, so an unknown key is reported ahead of a path that
        // leads nowhere.
        f.Done();
        for (auto& resolve : _references) resolve();
    }

private:
    // Looks up the target of a queued reference and fails on the field that named it. The path
    // runs from the stage's root, not from the object that holds the reference.
    template <class T>
    T* Find(const std::string& path, Fields& f, const std::string& key) {
        Engine::Transform* t = _root->GetTransform().Find(path);
        if (!t) f.Fail(key, "no object \"" + path + "\" in this stage");
        // A SceneObject is the found object itself; any other T is fetched as a component on it. T
        // may be a base class: Behaviour_Obstacle matches each kind of obstacle behaviour.
        if constexpr (std::is_same_v<T, SceneObject>) {
            return &t->GetSceneObject();
        } else {
            T* c = t->GetSceneObject().template GetComponent<T>();
            if (!c) f.Fail(key, "object \"" + path + "\" has no such component");
            return c;
        }
    }

    void BuildObject(SceneObject& parent, const JsonValue& value, const std::string& parentPath, int depth) {
        Fields f(value, _source + " object");
        const std::string name = f.RequiredText("name");
        const std::string path = parentPath.empty() ? name : parentPath + "/" + name;
        // The first reader only serves to get the name. This one carries the full path in its
        // error prefix, so a fault deep in the tree can be located.
        Fields g(value, _source + " object \"" + path + "\"");
        // Read again because the new reader starts with no used keys, and Done would otherwise
        // reject "name".
        g.RequiredText("name");
        SceneObject& obj = SceneObject::Create(name, &parent.GetTransform());
        obj.SetTag(g.Text("tag", "Untagged"));
        const Vector2 p = g.Vec2("position", {}, kCoordinate);
        obj.GetTransform().SetLocalPosition({p.x, p.y, 0.0f});
        obj.GetTransform().SetLocalEulerAngles({0.0f, 0.0f, g.Float("rotation", 0.0f)});
        const Vector2 s = g.Vec2("scale", {1.0f, 1.0f}, kScale);
        obj.GetTransform().SetLocalScale({s.x, s.y, 1.0f});
        // Read outside the branches below because sprite and mesh share it, and so that Done knows
        // the key on an object with neither.
        const std::string color = g.Text("color", "");

        if (g.Has("sprite")) {
            auto& r = obj.AddComponent<Engine::SpriteRenderer>();
            r.SetSprite(Engine::Sprite::Named(g.Text("sprite", "")));
            if (!color.empty()) r.SetColor(KQ::Expansion::HexToColor(color));
        }
        if (g.Has("mesh")) {
            obj.AddComponent<Engine::MeshFilter>().SetSharedMesh(std::make_shared<Engine::Mesh>(g.Text("mesh", "")));
            auto& m = obj.AddComponent<Engine::MeshRenderer>();
            // A mesh without a colour is set to white, whereas a sprite without one keeps whatever
            // colour its renderer starts with.
            Enemy::Values_Start::SetMaterialColor(
                m, color.empty() ? Engine::Color::White() : KQ::Expansion::HexToColor(color));
        }
        // The body comes before joints and components, because BuildJoint and ReadBehaviour refuse
        // an object that has no Rigidbody2D yet.
        if (g.Has("body")) BuildBody(obj, g.Raw("body"), g.Where());
        // Belongs to the object in the file but is applied by BuildShape, so without a shape it
        // has no effect.
        const bool trigger = g.Bool("trigger", false);
        if (g.Has("shape")) BuildShape(obj, g.Raw("shape"), g.Where(), trigger);
        if (g.Has("joints")) {
            const JsonValue& joints = g.Raw("joints");
            if (!joints.is_array()) g.Fail("joints", "a list of joints is required");
            for (const auto& j : joints) BuildJoint(obj, j, g.Where());
        }
        if (g.Has("components")) {
            const JsonValue& components = g.Raw("components");
            if (!components.is_array()) g.Fail("components", "a list of components is required");
            for (const auto& c : components) BuildComponent(obj, c, g.Where());
        }
        if (g.Has("children")) {
            const JsonValue& children = g.Raw("children");
            if (!children.is_array()) g.Fail("children", "a list of objects is required");
            // Top-level objects have depth 0, so depth 31 is the 32nd and last level: there 31 + 1
            // >= 32 refuses children, though an empty list still passes. Testing before the call
            // keeps the recursion bounded.
            if (!children.empty() && depth + 1 >= kMaxDepth)
                g.Fail("children", "objects nest deeper than " + std::to_string(kMaxDepth) + " levels");
            for (const auto& c : children) BuildObject(obj, c, path, depth + 1);
        }
        // Deactivated last, so a spawner's hidden template is complete before it is switched off.
        obj.SetActive(g.Bool("active", true));
        g.Done();
    }

    // An empty body object is enough: it yields a dynamic body with mass 1 that is free to rotate.
    void BuildBody(SceneObject& obj, const JsonValue& value, const std::string& where) {
        Fields f(value, where + " body");
        auto& body = obj.AddComponent<Engine::Rigidbody2D>();
        const std::string type = f.Text("type", "Dynamic");
        if (type == "Dynamic") body.SetBodyType(Engine::RigidbodyType2D::Dynamic);
        else if (type == "Kinematic") body.SetBodyType(Engine::RigidbodyType2D::Kinematic);
        else if (type == "Static") body.SetBodyType(Engine::RigidbodyType2D::Static);
        else f.Fail("type", "\"Dynamic\", \"Kinematic\" or \"Static\" is required");
        body.SetMass(f.Float("mass", 1.0f, kMass));
        // The default of 0 leaves gravity out unless the file asks for it.
        body.SetGravityScale(f.Float("gravityScale", 0.0f));
        body.SetFreezeRotation(f.Bool("freezeRotation", false));
        f.Done();
    }

    // Adds one collider per object. Each branch asks only for the keys of its own type, so a
    // "radius" on a box is rejected by Done.
    void BuildShape(SceneObject& obj, const JsonValue& value, const std::string& where, bool trigger) {
        Fields f(value, where + " shape");
        const std::string type = f.RequiredText("type");
        Engine::Collider2D* collider = nullptr;
        if (type == "box") {
            auto& c = obj.AddComponent<Engine::BoxCollider2D>();
            c.SetSize(f.Vec2("size", {1.0f, 1.0f}, kSize));
            collider = &c;
        } else if (type == "circle") {
            auto& c = obj.AddComponent<Engine::CircleCollider2D>();
            c.SetRadius(f.Float("radius", 0.5f, kSize));
            collider = &c;
        } else if (type == "polygon") {
            auto points = f.Points("points");
            // Counted before the collider is added, so SetPoints receives between 3 and 64 points.
            if (points.size() < 3) f.Fail("points", "a polygon needs at least three points");
            auto& c = obj.AddComponent<Engine::PolygonCollider2D>();
            c.SetPoints(std::move(points));
            collider = &c;
        } else if (type == "edge") {
            auto points = f.Points("points");
            if (points.size() < 2) f.Fail("points", "an edge needs at least two points");
            auto& c = obj.AddComponent<Engine::EdgeCollider2D>();
            c.SetPoints(std::move(points));
            collider = &c;
        } else {
            f.Fail("type", "\"box\", \"circle\", \"polygon\" or \"edge\" is required");
        }
        // Offset and trigger flag are common to all shapes, so they are set through the base
        // pointer, which each accepted branch has filled.
        collider->SetOffset(f.Vec2("offset", {}, kCoordinate));
        collider->SetIsTrigger(trigger);
        f.Done();
    }

    void BuildJoint(SceneObject& obj, const JsonValue& value, const std::string& where) {
        // Shared because the closure queued below outlives this call and still needs the reader to
        // word its errors. The JSON value behind it belongs to the parsed file, which lives until
        // the whole build is over.
        auto fields = std::make_shared<Fields>(value, where + " joint");
        Fields& f = *fields;
        if (!obj.GetComponent<Engine::Rigidbody2D>()) f.Fail("", "a joint needs a body on its object");
        const std::string type = f.RequiredText("type");
        Engine::Joint2D* joint = nullptr;
        if (type == "hinge") {
            joint = &obj.AddComponent<Engine::HingeJoint2D>();
        } else if (type == "spring") {
            auto& spring = obj.AddComponent<Engine::SpringJoint2D>();
            // Set only when authored, so a spring without the key keeps its own default and the
            // 1.0 fallback goes unused.
            if (f.Has("distance")) spring.SetDistance(f.Float("distance", 1.0f, kNotNegative));
            spring.SetFrequency(f.Float("frequency", 1.0f, kNotNegative));
            spring.SetDampingRatio(f.Float("damping", 0.0f, kNotNegative));
            joint = &spring;
        } else {
            f.Fail("type", "\"hinge\" or \"spring\" is required");
        }
        joint->SetAnchor(f.Vec2("anchor", {}, kCoordinate));
        // An authored anchor switches the automatic one off; without the key both settings stay as
        // the joint was created.
        if (f.Has("connectedAnchor")) {
            joint->SetAutoConfigureConnectedAnchor(false);
            joint->SetConnectedAnchor(f.Vec2("connectedAnchor", {}, kCoordinate));
        }
        const std::string connected = f.Text("connected", "");
        // All keys are read by now, so the check need not wait for the closure, which uses the
        // reader only to report errors.
        f.Done();
        // Without a name no reference is queued and the connected body is left at the joint's
        // default.
        if (!connected.empty()) {
            Engine::Handle<Engine::Joint2D> handle = joint;
            Engine::Handle<SceneObject> own = &obj;
            // The captured this stays valid because BuildRoot runs the queue while the Builder
            // still exists.
            _references.push_back([this, handle, own, connected, fields] {
                auto* body = Find<Engine::Rigidbody2D>(connected, *fields, "connected");
                // Both ends on one body would leave the joint nothing to hold together, so a path
                // back to the same object is an error.
                if (&body->GetSceneObject() == own.Get())
                    fields->Fail("connected", "\"" + connected + "\" is the joint's own object");
                handle->SetConnectedBody(body);
            });
        }
    }

    // Fills the distance settings that the obstacle behaviours and the activator both inherit from
    // Checker_Obstacle_Distance.
    void ReadDistance(Fields& f, Checker_Obstacle_Distance& c) {
        c._needObserveDistance = f.Bool("_needObserveDistance", true);
        c._activationDistance = f.Float("_activationDistance", 0.0f, kNotNegative);
    }
    void ReadBehaviour(Fields& f, SceneObject& obj, Behaviour_Obstacle& b) {
        // Relies on BuildObject having added the body already; a behaviour on an object without a
        // "body" key stops the build here.
        if (!obj.GetComponent<Engine::Rigidbody2D>()) f.Fail("", "an obstacle behaviour needs a body on its object");
        ReadDistance(f, b);
        b._changeGravityScaleWhenActivated = f.Bool("_changeGravityScaleWhenActivated", false);
        b._gravityScaleWhenActivated = f.Float("_gravityScaleWhenActivated", 0.0f);
    }

    // The type text picks the component, and each branch reads only that component's settings, so
    // a key meant for another type is refused by Done.
    void BuildComponent(SceneObject& obj, const JsonValue& value, const std::string& where) {
        auto fields = std::make_shared<Fields>(value, where + " component");
        Fields& f = *fields;
        const std::string type = f.RequiredText("type");
        if (type == "Behaviour_Obstacle_Velocity") {
            auto& b = obj.AddComponent<Behaviour_Obstacle_Velocity>();
            ReadBehaviour(f, obj, b);
            b._velocityPower = f.Float("_velocityPower", 0.0f);
            b._velocityAngle = f.Float("_velocityAngle", 0.0f);
            b._makeObjectStaticUntilActivation = f.Bool("_makeObjectStaticUntilActivation", false);
            b._changeMassWhenTouchDefender = f.Bool("_changeMassWhenTouchDefender", false);
            b._massWhenTouchDefender = f.Float("_massWhenTouchDefender", 1.0f, kMass);
            b._changeGravityScaleWhenTouchDefender = f.Bool("_changeGravityScaleWhenTouchDefender", false);
            b._gravityScaleWhenTouchDefender = f.Float("_gravityScaleWhenTouchDefender", 0.0f);
        } else if (type == "Behaviour_Obstacle_Angular_Velocity") {
            auto& b = obj.AddComponent<Behaviour_Obstacle_Angular_Velocity>();
            ReadBehaviour(f, obj, b);
            b._angularVelocity = f.Float("_angularVelocity", 0.0f);
        } else if (type == "Activator_Obstacle_Behaviour") {
            auto& a = obj.AddComponent<Activator_Obstacle_Behaviour>();
            ReadDistance(f, a);
            Engine::Handle<Activator_Obstacle_Behaviour> handle = &a;
            // One closure per path, queued in file order, so the behaviours are appended in the
            // order the file lists them. A single path that cannot be resolved fails the whole
            // stage.
            for (const std::string& path : f.Texts("_obstacleBehaviours"))
                _references.push_back([this, handle, path, fields] {
                    handle->_obstacleBehaviours.push_back(
                        Find<Behaviour_Obstacle>(path, *fields, "_obstacleBehaviours"));
                });
        } else if (type == "Values_Start") {
            auto& v = obj.AddComponent<Enemy::Values_Start>();
            v.velocity = f.Vec2("velocity", {});
            v.additionalVelocity = f.Vec2("additionalVelocity", {});
            v.angularVelocity = f.Float("angularVelocity", 0.0f);
            v.additionalAngular = f.Float("additionalAngular", 0.0f);
            v.gravityScale = f.Float("gravityScale", 0.0f);
            v.gravityHeight = f.Float("gravityHeight", 0.0f);
            v.velocityHeight = f.Float("velocityHeight", 0.0f);
            v.mass = f.Float("mass", 1.0f, kMass);
            v.massHeight = f.Float("massHeight", 0.0f);
            v.locked = f.Bool("locked", false);
        } else if (type == "Repeater") {
            auto& r = obj.AddComponent<Enemy::Repeater>();
            r.delay = f.Float("delay", 0.0f, kNotNegative);
            r.time = f.Float("time", 1.0f, kNotNegative);
            r.count = f.Float("count", 0.0f, kSpawnCount);
            r.buildVelocity = f.Vec2("buildVelocity", {});
            r.addSize = f.Float("addSize", 0.0f);
            r.addBuildVel = f.Bool("addBuildVel", true);
            // The path is read now, so a missing key fails at once and Done knows it; only the
            // lookup waits until all objects exist.
            const std::string path = f.RequiredText("template");
            Engine::Handle<Enemy::Repeater> handle = &r;
            _references.push_back([this, handle, path, fields] {
                SceneObject* original = Find<SceneObject>(path, *fields, "template");
                // A template holding its repeater would copy the repeater with every copy.
                if (handle->GetTransform().IsChildOf(original->GetTransform()))
                    fields->Fail("template", "\"" + path + "\" holds the repeater itself");
                handle->template_ = original;
            });
        } else if (type == "TurnAround") {
            auto& t = obj.AddComponent<Enemy::TurnAround>();
            t.speed = f.Float("speed", 0.0f);
            const std::string path = f.RequiredText("rotAroundObj");
            Engine::Handle<Enemy::TurnAround> handle = &t;
            // Queued like the repeater's template, since the centre may be listed after the object
            // that turns around it.
            _references.push_back([this, handle, path, fields] {
                handle->rotAroundObj = Find<SceneObject>(path, *fields, "rotAroundObj");
            });
        } else if (type == "GoUp") {
            // This type and the two below read no settings, so any key besides "type" is rejected.
            obj.AddComponent<Enemy::GoUp>();
        } else if (type == "Randomizer") {
            obj.AddComponent<Enemy::Randomizer>();
        } else if (type == "Destroyer") {
            obj.AddComponent<Enemy::Destroyer>();
        } else {
            f.Fail("type", "unknown component \"" + type + "\"");
        }
        f.Done();
    }

    std::string _source;
    // Set by BuildRoot before any authored object is built; Find starts each path here.
    SceneObject* _root = nullptr;
    // Runs once, in the order queued, at the end of BuildRoot.
    std::vector<std::function<void()>> _references;
};

}  // namespace

const BaseStage& Loader_Stage_Templates::LoadStageFromText(std::string_view text, const std::string& source) {
    const JsonValue file = Configs::Asset_Files::ParseJson(text, source);
    // The id is checked ahead of the Builder because the template's name is needed before
    // registration can start.
    if (!file.is_object() || !file.contains("id") || !file["id"].is_string())
        throw Config_Error(source + " field \"id\": is required");
    // The id "7" is registered as "Stages/7".
    const std::string name = std::string(TemplatePrefix) + file["id"].get<std::string>();
    std::exception_ptr failure;
    Engine::Templates::Register(name, [&](SceneObject& root) {
        try {
            Builder(source).BuildRoot(root, file);
        } catch (...) {
            // Kept and thrown again after Register has returned, so that no exception passes
            // through the template registry while it is in the middle of its work.
            failure = std::current_exception();
        }
    });
    if (failure) std::rethrow_exception(failure);
    const SceneObject* root = Engine::Templates::Find(name);
    const BaseStage* stage = root ? root->GetComponent<BaseStage>() : nullptr;
    // Covers both a template that cannot be found under its name and a root without a stage
    // component.
    if (!stage) throw Config_Error(source + ": the stage template could not be built");
    // Refers to the component on the registered template itself, not to a copy.
    return *stage;
}

const BaseStage& Loader_Stage_Templates::LoadStage(const std::string& id) {
    const std::string path = std::string(Folder) + "/" + id + ".json";
    const BaseStage& stage = LoadStageFromText(Configs::Asset_Files::ReadText(path), path);
    // Registration goes by the id inside the text, so a file 7.json holding the id "8" would be
    // filed under "Stages/8" and not under the id that was asked for.
    if (stage.Id() != id) throw Config_Error(path + " field \"id\": \"" + stage.Id() + "\" differs from the file name");
    return stage;
}

}  // namespace Vorn::Stages
