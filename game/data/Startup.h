#pragma once
// The start-up component: wires up the long-lived managers, loads or creates the saved state,
// keeps itself and the managers alive and loads the first screen. It also carries the build's
// switches that a few screens read.
#include "engine/core/Component.h"
#include "game/data/CommonFunction.h"
#include "game/data/ImageListData.h"
#include "game/data/StartupSettings.h"
#include "game/data/UserData.h"

// The switches (StartSceneType, ServiceSkip, …) are the StartupSettings members.
class Startup : public eng::ComponentT<Startup>, public StartupSettings {
 public:
  static Startup* instance() { return instance_.get(); }

  eng::Ref<UserData> setUserData;
  eng::Ref<CommonFunction> setCommonFunction;
  eng::Ref<ImageListData> setImageListData;

  void awake() override;

 private:
  static inline eng::Ref<Startup> instance_;
};
