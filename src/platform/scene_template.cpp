/*
 * Builds a Template from parsed JSON and looks objects up in it by path. ReadTemplate works in two
 * passes: ReadObject creates the objects depth first and attaches their components, queuing each
 * component with its JSON entry, then ReadFields sets the queued fields. The second pass resolves
 * object paths through Template::Find, so it can't start until the whole tree stands. Bad input
 * throws AssetError, and the half-built template is destroyed on the way out.
 */
#include "platform/scene_template.h"

#include <algorithm>
#include <set>
#include <stdexcept>

#include "platform/data_json.h"
#include "platform/engine.h"
#include "platform/engine_internal.h"

namespace ts {

// A file at the deepest nesting the reader takes must get past the parser:
// two levels of JSON per object, four for a scene's roots and a component,
// four more for the deepest field (a timeline's keys).
static_assert(kDeepestDataJson >= 2 * kDeepestChildren + 8);

Template::Template(Engine& engine, std::string source) : engine_(engine), source_(std::move(source)) {}

// Calls into the engine, so a template has to be destroyed before its engine.
Template::~Template() {
  for (GameObject* root : roots_) EngineAccess::DeleteTemplateObject(engine_, *root);
}

GameObject& Template::CreateRoot(std::string name) {
  GameObject& root = EngineAccess::NewObject(engine_, std::move(name), false);
  roots_.push_back(&root);
  return root;
}

GameObject& Template::CreateChild(GameObject& parent, std::string name) {
  return EngineAccess::NewTemplateChild(engine_, std::move(name), parent);
}

GameObject& Template::root() const {
  if (roots_.empty()) throw std::logic_error(source_ + ": the template has no objects");
  return *roots_.front();
}

void Template::NoteCopy(GameObject& copy) const {
  std::erase_if(copies_, [](const Ref<GameObject>& earlier) { return earlier == nullptr; });
  copies_.emplace_back(copy);
}

bool Template::hasCopyInScene() const {
  return std::any_of(copies_.begin(), copies_.end(),
                     [](const Ref<GameObject>& copy) { return copy != nullptr; });
}

// Follows the path one name at a time. In a one-object file "Deck/Mast" starts at the root, finds
// its child "Deck", then that one's child "Mast". In a scene file current starts as null, so the
// first name is matched against the roots instead, and the first root of that name wins.
GameObject* Template::Find(std::string_view path) const {
  if (roots_.empty()) return nullptr;
  GameObject* current = nullptr;
  std::size_t start = 0;
  if (!rootsByName_) {
    current = roots_.front();
    if (path.empty() || path == ".") return current;
  }
  // The <= lets a trailing slash reach the empty-part check: for "Deck/" start becomes 5, equal to
  // the size, so the part is empty and the result is null rather than Deck.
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
      current = current->transform().FindChild(part);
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

// Both pointers are borrowed: the component belongs to its object by the time it is queued, and
// entry points into the document, which must stay unchanged until ReadFields is done.
struct PendingFields {
  Component* component;
  const nlohmann::json* entry;
};

// Where an object sits in the file, spelled out only for an error message:
// spelling it out for every object would cost as much as the file is deep.
struct Place {
  GameObject* parent = nullptr;  // null for a root
  std::size_t index = 0;
  bool numbered = false;  // the roots of a scene file are numbered

  std::string Describe() const {
    if (parent == nullptr) return numbered ? "root " + std::to_string(index) : "root";
    return "object '" + parent->path() + "', child " + std::to_string(index);
  }
};

std::string Named(const GameObject& object) { return "object '" + object.path() + "'"; }

class TemplateReader {
 public:
  TemplateReader(Engine& engine, Template& file) : engine_(engine), file_(file) {}

  // `depth`: how many objects this one sits under.
  void ReadObject(const nlohmann::json& entry, const Place& place, int depth) {
    if (!entry.is_object()) Fail(place.Describe(), "an object must be a JSON object");
    static const std::set<std::string> kKeys{"name",     "tag",   "active",     "position",
                                              "rotation", "scale", "components", "children"};
    // An unknown key is an error, so that a misspelling such as "postion" is reported instead of
    // silently leaving the default.
    for (const auto& [key, value] : entry.items()) {
      if (!kKeys.contains(key)) Fail(place.Describe(), "unknown key '" + key + "'");
    }
    auto name = entry.find("name");
    if (name == entry.end() || !name->is_string() || name->get<std::string>().empty()) {
      Fail(place.Describe(), "every object needs a \"name\"");
    }
    GameObject& object = place.parent == nullptr
                             ? file_.CreateRoot(name->get<std::string>())
                             : file_.CreateChild(*place.parent, name->get<std::string>());
    const TemplateContext noRefs(file_);
    // The catch below puts the file and the object's path in front of a codec's message. A key
    // that is absent leaves the new object's value as it was made.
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
      Fail(Named(object), error.what());
    }
    if (auto components = entry.find("components"); components != entry.end()) {
      if (!components->is_array()) Fail(Named(object), "\"components\" must be an array");
      for (const auto& component : *components) ReadComponent(component, object);
    }
    if (auto children = entry.find("children"); children != entry.end()) {
      if (!children->is_array()) Fail(Named(object), "\"children\" must be an array");
      // A root has depth 0, so an object at depth 64 is still accepted but can't have children of
      // its own; an empty "children" array passes there. Checking before the loop bounds the
      // recursion.
      if (!children->empty() && depth >= kDeepestChildren) {
        Fail(Named(object),
             "children nested more than " + std::to_string(kDeepestChildren) + " levels deep");
      }
      for (std::size_t i = 0; i < children->size(); ++i) {
        ReadObject((*children)[i], Place{&object, i, false}, depth + 1);
      }
    }
  }

  // Fields are read once every object exists, so that paths can point anywhere in the file.
  void ReadFields() {
    const TemplateContext context(file_);
    for (const PendingFields& pending : pending_) {
      const ComponentType& type = pending.component->type();
      // A lambda, so that the object's path is put together only when something fails, not for
      // each component.
      const auto where = [&] { return Named(pending.component->gameObject()) + ", " + type.name; };
      for (const auto& [key, value] : pending.entry->items()) {
        if (key == "type" || key == "enabled") continue;
        const FieldInfo* field = type.FindField(key);
        // Stays outside the try: AssetError is a std::exception, so the catch below would wrap the
        // message a second time.
        if (field == nullptr) Fail(where(), "unknown field '" + key + "'");
        try {
          field->read(*pending.component, value, context);
        } catch (const std::exception& error) {
          Fail(where() + " field '" + key + "'", error.what());
        }
      }
    }
  }

 private:
  // Creates the component and attaches it, but leaves its own fields for ReadFields, since a path
  // in them may name an object further down the file.
  void ReadComponent(const nlohmann::json& entry, GameObject& object) {
    if (!entry.is_object()) Fail(Named(object), "a component must be a JSON object");
    auto typeName = entry.find("type");
    if (typeName == entry.end() || !typeName->is_string()) {
      Fail(Named(object), "every component needs a \"type\"");
    }
    const ComponentType* type = engine_.registry().Find(typeName->get<std::string>());
    if (type == nullptr) {
      Fail(Named(object), "unknown component type '" + typeName->get<std::string>() + "'");
    }
    if (type->create == nullptr) Fail(Named(object), type->name + " cannot be made from a file");
    std::unique_ptr<Component> component = type->create();
    // Taken before the unique_ptr is moved away; the move doesn't relocate the component, so its
    // address can be queued afterwards.
    Component& made = *component;
    if (auto enabled = entry.find("enabled"); enabled != entry.end()) {
      if (!enabled->is_boolean()) {
        Fail(Named(object) + ", " + type->name, "\"enabled\" must be true or false");
      }
      made.SetEnabled(enabled->get<bool>());
    }
    EngineAccess::Attach(object, std::move(component), *type);
    pending_.push_back({&made, &entry});
  }

  // Being noreturn, it lets callers go straight on to use a pointer or iterator they have just
  // checked. A message reads like "file: object 'Boat': reason".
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
  // The "roots" key alone decides the format. Everything else goes to ReadObject, which also
  // rejects a document that isn't a JSON object.
  if (document.is_object() && document.contains("roots")) {
    // Has to come before ReadFields, because it settles how Find reads the first name of a path.
    EngineAccess::FindRootsByName(*file);
    const auto& roots = document["roots"];
    // A size other than 1 means extra keys beside "roots". An empty array passes and gives a
    // template whose root() throws.
    if (!roots.is_array() || document.size() != 1) {
      throw AssetError(file->source() + ": a scene file is {\"roots\": [object, ...]}");
    }
    for (std::size_t i = 0; i < roots.size(); ++i) {
      reader.ReadObject(roots[i], Place{nullptr, i, true}, 0);
    }
  } else {
    reader.ReadObject(document, Place{}, 0);
  }
  reader.ReadFields();
  return file;
}

}  // namespace ts
