#pragma once
// A loaded scene: its name and root objects, plus templates kept outside the drawn tree.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace eng {

class Object;
class Runtime;

class Scene {
 public:
  Scene(Runtime& rt, std::string name);
  ~Scene();

  const std::string& name() const { return name_; }
  bool isLoaded() const { return loaded_; }
  std::vector<Object*> rootObjects() const;
  // A new root object of this scene.
  Object* createRoot(std::string name);
  // A template that is never active in any hierarchy and never found by name; clones of it
  // are made with Runtime::instantiate and activate once attached to an active parent.
  Object* createPrefab(std::string name);
  Runtime& runtime() const { return *runtime_; }

 private:
  friend class Runtime;
  friend class Object;
  Runtime* runtime_;
  std::string name_;
  bool loaded_ = false;
  bool unloading_ = false;
  std::vector<std::unique_ptr<Object>> roots_;
  std::vector<std::unique_ptr<Object>> prefabs_;
};

using SceneBuilder = std::function<void(Scene&)>;

}  // namespace eng
