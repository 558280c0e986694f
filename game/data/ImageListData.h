#pragma once
// The picture lists the screens index (sprite resource keys), set in the start-up scene.
//   SuccubusIconList, SuccubusTachieList  by succubus id - 1
//   BraveIconList                         by adventurer id - 1
//   BraveImageList                        by adventurer id + 1
//   MapIconList                           by story id - 1
//   ShopBackgroundImageList               by current stage id - 2
//   TableStateList                        0 free table, 1 in service
#include <string>
#include <vector>

#include "engine/core/Component.h"

class ImageListData : public eng::ComponentT<ImageListData> {
 public:
  static ImageListData* Instance() { return instance.get(); }

  std::vector<std::string> SuccubusIconList;
  std::vector<std::string> SuccubusTachieList;
  std::vector<std::string> BraveIconList;
  std::vector<std::string> BraveImageList;
  std::vector<std::string> MapIconList;
  std::vector<std::string> ShopBackgroundImageList;
  std::vector<std::string> TableStateList;

  void StrtUpImageListData() {
    if (!instance) instance = this;
  }

 private:
  static inline eng::Ref<ImageListData> instance;
};
