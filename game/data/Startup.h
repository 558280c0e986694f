#pragma once
// The start-up component: wires up the long-lived managers, loads or creates the saved state,
// keeps itself and the managers alive and loads the first screen. It also carries the build's
// switches that a few screens read.
#include <string>

#include "engine/core/Component.h"
#include "game/data/CommonFunction.h"
#include "game/data/ImageListData.h"
#include "game/data/SceneType.h"
#include "game/data/UserData.h"

class Startup : public eng::ComponentT<Startup> {
 public:
  static Startup* Instance() { return instance.get(); }

  eng::Ref<UserData> _setUserData;
  eng::Ref<CommonFunction> _setCommonFunction;
  eng::Ref<ImageListData> _setImageListData;

  SceneType StartSceneType = SceneType::title;
  bool ServiceSkip = false;
  bool ToPutStaminaAdEveryTime = false;
  bool Production = false;
  std::string AdID;
  std::string AdUnit;
  std::string AdReward;

  void awake() override;

 private:
  static inline eng::Ref<Startup> instance;
};
