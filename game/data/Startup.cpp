#include "game/data/Startup.h"

#include <stdexcept>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "game/names/StartupNames.h"

namespace {
template <class T>
T* managerOn(eng::Runtime& rt, const char* name) {
  eng::Object* o = rt.find(name);
  T* c = o ? o->getComponent<T>() : nullptr;
  // The start-up scene is ours; a missing manager is a build fault, not bad input.
  if (!c) throw std::logic_error(std::string("start-up scene has no active ") + name);
  return c;
}
}  // namespace

void Startup::awake() {
  if (!instance_) instance_ = this;
  eng::Runtime& rt = runtime();
  setUserData = managerOn<UserData>(rt, names::startup::kUserDataManager);
  setCommonFunction = managerOn<CommonFunction>(rt, names::startup::kCommonFunction);
  setImageListData = managerOn<ImageListData>(rt, names::startup::kImageListManager);

  setUserData->startUpUserData();
  setCommonFunction->startUpCommonFunction();
  setImageListData->startUpImageListData();

  // The managers sit below this object and survive with it.
  rt.dontDestroyOnLoad(object());
  rt.loadSceneAsync(sceneName(startSceneType), eng::LoadMode::Single);
}
