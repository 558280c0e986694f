/*
 * Creates a scene's objects: a root joins the live tree at once, while a prefab is just stored,
 * with no scene set and no refresh.
 */
#include "engine/core/Scene.h"

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"

namespace eng {

Scene::Scene(Runtime& rt, std::string name) : runtime_(&rt), name_(std::move(name)) {}
Scene::~Scene() = default;

std::vector<Object*> Scene::rootObjects() const {
  std::vector<Object*> out;
  for (auto& r : roots_)
    if (!r->destroyQueued()) out.push_back(r.get());
  return out;
}

Object* Scene::createRoot(std::string name) {
  std::unique_ptr<Object> o(new Object(*runtime_, std::move(name)));
  Object* raw = o.get();
  raw->setSceneRecursive(this);
  roots_.push_back(std::move(o));
  runtime_->treeChanged();
  // Comes last, when the root already has its scene and its place in roots_.
  raw->refreshHierarchy();
  return raw;
}

Object* Scene::createPrefab(std::string name) {
  std::unique_ptr<Object> o(new Object(*runtime_, std::move(name)));
  Object* raw = o.get();
  prefabs_.push_back(std::move(o));
  return raw;
}

}  // namespace eng
