#include "game/data/CommonFunction.h"

#include "game/data/UserData.h"

namespace {
std::vector<MasterData::Param*> opened(std::vector<MasterData::Param>* rows) {
  std::vector<MasterData::Param*> out;
  if (!rows) return out;
  for (auto& r : *rows)
    if (r.opening) out.push_back(&r);
  return out;
}
}  // namespace

void CommonFunction::StrtUpCommonFunction() {
  if (!instance) instance = this;
}

std::vector<MasterData::Param*> CommonFunction::OpenedSuccubusData() const {
  UserData* u = UserData::Instance();
  return opened(u ? &u->Succubus : nullptr);
}

std::vector<MasterData::Param*> CommonFunction::OpenedAdventurePersonData() const {
  UserData* u = UserData::Instance();
  return opened(u ? &u->Brave : nullptr);
}

std::vector<MasterData::Param*> CommonFunction::OpenedStageData() const {
  UserData* u = UserData::Instance();
  return opened(u ? &u->Story : nullptr);
}

std::string CommonFunction::WithComma(long long num) {
  // Work on the magnitude as unsigned so that the most negative value formats too.
  unsigned long long mag =
      num < 0 ? 0ULL - static_cast<unsigned long long>(num) : static_cast<unsigned long long>(num);
  std::string digits = std::to_string(mag);
  std::string out;
  int lead = int(digits.size() % 3);
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i != 0 && (int(i) - lead) % 3 == 0) out.push_back(',');
    out.push_back(digits[i]);
  }
  return num < 0 ? "-" + out : out;
}
