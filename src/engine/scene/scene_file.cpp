/*
 * Turns the JSON of a scene or template file into objects through a `TreeBuilder`. `NodeReader`
 * expands templates first, then builds the objects and components, and fills in component fields
 * only once the whole tree stands. Fields that refer to objects, components or assets come back to
 * it through `ReadObject`, the callback it gives to `JsonReader`. The tree stays asleep until the
 * caller wakes it or keeps it as a template.
 */
#include "engine/scene/scene_file.h"

#include <nlohmann/json.hpp>

#include "engine/io/json.h"
#include "engine/reflect/registry.h"
#include "engine/scene/layers.h"
#include "engine/scene/scene_library.h"
#include "engine/scene/template_expansion.h"

namespace vantro {
namespace {

template <class T>
T Read(const Json& json) {
    return FromValue<T>(JsonReader().Read(json, Convert<T>::shape));
}

int LayerNamed(const std::string& name) {
    const int layer = Service<Layers>().NameToLayer(name);
    if (layer < 0) throw Error("there is no layer \"{}\"", name);
    return layer;
}

// Runs `step`, and puts the object's path before any error.
template <class Step>
void At(const GameObject& object, Step step) {
    try {
        step();
    } catch (const std::exception& error) {
        throw Error("{}: {}", object.GetTransform().Path(), error.what());
    }
}

class NodeReader {
public:
    // The builder is held by reference and must outlive the reader.
    explicit NodeReader(TreeBuilder& builder) : builder_(builder) {}

    // Taken by value, because template expansion rewrites the nodes in place.
    void ReadAll(Json nodes) {
        if (!nodes.is_array()) throw Error("\"objects\" must be a list");
        for (Json& node : nodes) ExpandTemplates(node);
        for (const Json& node : nodes) Build(node, nullptr);
        builder_.FinishStructure();
        for (auto& [component, fields] : pending_) {
            At(component->GetGameObject(),
               [&] { ReaderFor(component->GetGameObject()).Fill(ToValue(component), fields); });
        }
    }

private:
    void Build(const Json& node, GameObject* parent) {
        GameObject& object = builder_.AddObject(Read<std::string>(node.value("name", Json(""))), parent);
        // Set before the keys are read, so that a "layer" of the node's own replaces it.
        if (parent) object.SetLayer(parent->Layer());
        At(object, [&] {
            for (const auto& [key, value] : node.items()) SetKey(object, key, value);
        });
        if (!node.contains("children")) return;
        // Outside `At`, so that an error in a child carries the child's path alone, without one
        // more prefix for each parent.
        for (const Json& child : node["children"]) Build(child, &object);
    }

    void SetKey(GameObject& object, const std::string& key, const Json& value) {
        if (key == "tag") {
            object.tag = Read<std::string>(value);
        } else if (key == "layer") {
            object.SetLayer(LayerNamed(Read<std::string>(value)));
        } else if (key == "active") {
            object.SetActive(Read<bool>(value));
        } else if (key == "position") {
            object.GetTransform().SetLocalPosition(Read<Vector3>(value));
        } else if (key == "rotation") {
            object.GetTransform().SetLocalEulerAngles(Read<Vector3>(value));
        } else if (key == "scale") {
            object.GetTransform().SetLocalScale(Read<Vector3>(value));
        } else if (key == "components") {
            for (const Json& component : value) AddComponent(object, component);
        } else if (key != "name" && key != "children") {
            // `Build` handles "name" and "children" itself; any other key is an error, so that a
            // misspelt one does not pass unnoticed.
            throw Error("an object has no key \"{}\"", key);
        }
    }

    void AddComponent(GameObject& object, Json fields) {
        if (!fields.contains("type")) throw Error("a component needs a \"type\"");
        const Type& type = Service<Registry>().Require(Read<std::string>(fields["type"]));
        // "type" chooses the class and is not a field, so it must not reach `Fill` with the rest.
        fields.erase("type");
        pending_.emplace_back(&builder_.AddComponent(object, type), std::move(fields));
    }

    JsonReader ReaderFor(GameObject& object) {
        return {[this, &object](const Json& json, const Type& type) { return ReadObject(object, json, type); }, true};
    }

    // Tells three cases apart: an asset written in place, an asset named by its path, and an
    // object or component. A component is named by its object's path: where a `Light` is wanted,
    // "../Table" gives the `Light` on that object.
    Value ReadObject(GameObject& from, const Json& json, const Type& type) {
        const bool inScene = type.IsA(TypeOf<Component>()) || &type == &TypeOf<GameObject>();
        if (json.is_object() && !inScene && type.create) {
            Value asset = type.create();
            // Keeps the same `from`, so paths inside an asset written in place still start at the
            // node that holds it.
            ReaderFor(from).Fill(asset, json);
            return asset;
        }
        const auto path = Read<std::string>(json);
        if (!inScene) return ToValue(Service<SceneLibrary>().LoadAsset(path, type));

        GameObject& object = Locate(from, path);
        if (&type == &TypeOf<GameObject>()) return ToValue(object);
        const Component* component = object.GetComponent(type);
        if (!component) throw Error("\"{}\" has no {}", path, type.ShortName());
        return ToValue(component);
    }

    GameObject& Locate(GameObject& from, const std::string& path) const {
        if (path.starts_with('@')) {
            return dynamic_cast<GameObject&>(*Service<SceneLibrary>().LoadAsset(path.substr(1), TypeOf<GameObject>()));
        }
        const Transform* found = path.starts_with('/') ? FindFromTop(path.substr(1)) : from.GetTransform().Find(path);
        if (!found) throw Error("there is no object \"{}\"", path);
        return found->GetGameObject();
    }

    Transform* FindFromTop(const std::string& path) const {
        const std::string name = path.substr(0, path.find('/'));
        for (const Ref<GameObject>& root : builder_.Roots()) {
            // For "/Room/Table", `path` is "Room/Table" and the root "Room" is asked for
            // "./Table"; for "/Room" it is asked for ".". The first root of that name decides,
            // even if the rest is not found below it.
            if (root->Name() == name) return root->GetTransform().Find("." + path.substr(name.size()));
        }
        return nullptr;
    }

    TreeBuilder& builder_;
    // Fields are set last, because they may name objects further down the file.
    std::vector<std::pair<Ref<Component>, Json>> pending_;
};

}  // namespace

void ReadSceneFile(std::string_view text, TreeBuilder& builder) {
    Json file = ParseJson(text);
    // When the file is no object or lacks "objects", `ReadAll` gets a null value and raises its
    // error about the list.
    NodeReader(builder).ReadAll(file.is_object() ? std::move(file["objects"]) : Json());
}

void AddSceneObjects(std::string_view text) {
    TreeBuilder builder;
    ReadSceneFile(text, builder);
    // Reached only when the whole file was read without an error, so no object of a faulty file is
    // woken here.
    builder.Wake();
}

GameObject& ReadTemplateFile(std::string_view text) {
    TreeBuilder builder;
    // A template is a single node, so it is read as a list of one, which gives the one root taken
    // below.
    NodeReader(builder).ReadAll(Json::array({ParseJson(text)}));
    GameObject& root = *builder.Roots().front();
    builder.KeepAsTemplates();
    return root;
}

}  // namespace vantro
