#pragma once
// The picture lists the screens index (sprite resource keys), set in the start-up scene.
//   succubusIconList, succubusTachieList  by succubus id - 1
//   braveIconList                         by adventurer id - 1
//   braveImageList                        by adventurer id + 1
//   mapIconList                           by story id - 1
//   shopBackgroundImageList               by current stage id - 2
//   tableStateList                        0 free table, 1 in service
#include <string>
#include <vector>

#include "engine/core/Component.h"

class ImageListData : public eng::ComponentT<ImageListData> {
 public:
  static ImageListData* instance() { return instance_.get(); }

  std::vector<std::string> succubusIconList;
  std::vector<std::string> succubusTachieList;
  std::vector<std::string> braveIconList;
  std::vector<std::string> braveImageList;
  std::vector<std::string> mapIconList;
  std::vector<std::string> shopBackgroundImageList;
  std::vector<std::string> tableStateList;

  void startUpImageListData() {
    if (!instance_) instance_ = this;
  }

 private:
  static inline eng::Ref<ImageListData> instance_;
};
