#include "platform/scene_template.h"

#include <set>
#include <stdexcept>

#include "platform/engine.h"

namespace ts {

Template::Template(Engine& engine, std::string source) : engine_(engine), source_(std::move(source)) {}

Template::~Template() {
  for (GameObject* root : roots_) engine_.DeleteTemplateObject(*root);
}

GameObject& Template::CreateRoot(std::string name) {
  GameObject& root = engine_.NewObject(std::move(name), false);
  roots_.push_back(&root);
  return root;
}

GameObject& Template::CreateChild(GameObject& parent, std::string name) {
  GameObject& child = engine_.NewObject(std::move(name), false);
  engine_.Reparent(child, &parent.transform(), false);
  return child;
}

GameObject& Template::root() const {
  if (roots_.empty()) throw std::logic_error(source_ + ": the template has no objects");
  return *roots_.front();
}

namespace {

GameObject* ChildNamed(const GameObject& parent, std::string_view name) {
  const Transform& transform = parent.transform();
  for (int i = 0; i < transform.childCount(); ++i) {
    GameObject& child = transform.GetChild(i).gameObject();
    if (child.name() == name) return &child;
  }
  return nullptr;
}

}  // namespace

GameObject* Template::Find(std::string_view path) const {
  if (roots_.empty()) return nullptr;
  GameObject* current = nullptr;
  std::size_t start = 0;
  if (!rootsByName_) {
    current = roots_.front();
    if (path.empty() || path == ".") return current;
  }
  while (start <= path.size()) {
    const std::size_t slash = path.find('/', start);
    const std::string_view part =
        path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
    if (part.empty()) return nullptr;
    if (current == nullptr) {
      for (GameObject* root : roots_) {
        if (root->name() == part) {
          current = root;
          break;
        }
      }
    } else {
      current = ChildNamed(*current, part);
    }
    if (current == nullptr || slash == std::string_view::npos) return current;
    start = slash + 1;
  }
  return current;
}

// ---------------------------------------------------------------- reading files

namespace {

class TemplateContext final : public LoadContext {
 public:
  explicit TemplateContext(const Template& file) : file_(file) {}
  GameObject* Resolve(std::string_view path) const override { return file_.Find(path); }

 private:
  const Template& file_;
};

struct PendingFields {
  Component* component;
  const nlohmann::json* entry;
  std::string objectPath;
};

class TemplateReader {
 public:
  TemplateReader(Engine& engine, Template& file) : engine_(engine), file_(file) {}

  void ReadObject(const nlohmann::json& entry, GameObject* parent, const std::string& where) {
    if (!entry.is_object()) Fail(where, "an object must be a JSON object");
    static const std::set<std::string> kKeys{"name",     "tag",   "active",     "position",
                                              "rotation", "scale", "components", "children"};
    for (const auto& [key, value] : entry.items()) {
      if (!kKeys.contains(key)) Fail(where, "unknown key '" + key + "'");
    }
    auto name = entry.find("name");
    if (name == entry.end() || !name->is_string() || name->get<std::string>().empty()) {
      Fail(where, "every object needs a \"name\"");
    }
    GameObject& object = parent == nullptr ? file_.CreateRoot(name->get<std::string>())
                                           : file_.CreateChild(*parent, name->get<std::string>());
    const std::string path = object.path();
    const TemplateContext noRefs(file_);
    try {
      if (auto tag = entry.find("tag"); tag != entry.end()) {
        std::string value;
        FieldCodec<std::string>::Read(*tag, value, noRefs);
        object.SetTag(std::move(value));
      }
      if (auto active = entry.find("active"); active != entry.end()) {
        bool value = true;
        FieldCodec<bool>::Read(*active, value, noRefs);
        object.SetActive(value);
      }
      Vec3 v(0.0f);
      if (auto position = entry.find("position"); position != entry.end()) {
        FieldCodec<Vec3>::Read(*position, v, noRefs);
        object.transform().SetLocalPosition(v);
      }
      if (auto rotation = entry.find("rotation"); rotation != entry.end()) {
        FieldCodec<Vec3>::Read(*rotation, v, noRefs);
        object.transform().SetLocalEulerAngles(v);
      }
      if (auto scale = entry.find("scale"); scale != entry.end()) {
        FieldCodec<Vec3>::Read(*scale, v, noRefs);
        object.transform().SetLocalScale(v);
      }
    } catch (const FieldError& error) {
      Fail("object '" + path + "'", error.what());
    }
    if (auto components = entry.find("components"); components != entry.end()) {
      if (!components->is_array()) Fail("object '" + path + "'", "\"components\" must be an array");
      for (const auto& component : *components) ReadComponent(component, object);
    }
    if (auto children = entry.find("children"); children != entry.end()) {
      if (!children->is_array()) Fail("object '" + path + "'", "\"children\" must be an array");
      for (std::size_t i = 0; i < children->size(); ++i) {
        ReadObject((*children)[i], &object,
                   "object '" + path + "', child " + std::to_string(i));
      }
    }
  }

  // Fields are read once every object exists, so that paths can point anywhere in the file.
  void ReadFields() {
    const TemplateContext context(file_);
    for (const PendingFields& pending : pending_) {
      const ComponentType& type = pending.component->type();
      for (const auto& [key, value] : pending.entry->items()) {
        if (key == "type" || key == "enabled") continue;
        const std::string where = "object '" + pending.objectPath + "', " + type.name;
        const FieldInfo* field = type.FindField(key);
        if (field == nullptr) Fail(where, "unknown field '" + key + "'");
        try {
          field->read(*pending.component, value, context);
        } catch (const std::exception& error) {
          Fail(where + " field '" + key + "'", error.what());
        }
      }
    }
  }

 private:
  void ReadComponent(const nlohmann::json& entry, GameObject& object) {
    const std::string where = "object '" + object.path() + "'";
    if (!entry.is_object()) Fail(where, "a component must be a JSON object");
    auto typeName = entry.find("type");
    if (typeName == entry.end() || !typeName->is_string()) {
      Fail(where, "every component needs a \"type\"");
    }
    const ComponentType* type = engine_.registry().Find(typeName->get<std::string>());
    if (type == nullptr) Fail(where, "unknown component type '" + typeName->get<std::string>() + "'");
    if (type->create == nullptr) Fail(where, type->name + " cannot be made from a file");
    std::unique_ptr<Component> component = type->create();
    Component& made = *component;
    if (auto enabled = entry.find("enabled"); enabled != entry.end()) {
      if (!enabled->is_boolean()) Fail(where + ", " + type->name, "\"enabled\" must be true or false");
      made.SetEnabled(enabled->get<bool>());
    }
    engine_.Attach(object, std::move(component), *type);
    pending_.push_back({&made, &entry, object.path()});
  }

  [[noreturn]] void Fail(const std::string& where, const std::string& reason) const {
    throw AssetError(file_.source() + ": " + where + ": " + reason);
  }

  Engine& engine_;
  Template& file_;
  std::vector<PendingFields> pending_;
};

}  // namespace

std::unique_ptr<Template> ReadTemplate(Engine& engine, const nlohmann::json& document,
                                       std::string source) {
  auto file = std::make_unique<Template>(engine, std::move(source));
  TemplateReader reader(engine, *file);
  if (document.is_object() && document.contains("roots")) {
    file->rootsByName_ = true;
    const auto& roots = document["roots"];
    if (!roots.is_array() || document.size() != 1) {
      throw AssetError(file->source() + ": a scene file is {\"roots\": [object, ...]}");
    }
    for (std::size_t i = 0; i < roots.size(); ++i) {
      reader.ReadObject(roots[i], nullptr, "root " + std::to_string(i));
    }
  } else {
    reader.ReadObject(document, nullptr, "root");
  }
  reader.ReadFields();
  return file;
}

}  // namespace ts
