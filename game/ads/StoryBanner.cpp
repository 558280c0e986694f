#include "game/ads/StoryBanner.h"

#include "engine/ads/AdNetwork.h"
#include "engine/core/Runtime.h"
#include "game/data/Startup.h"

namespace ads = eng::ads;

void StoryBanner::start() {
  Startup* startup = Startup::Instance();
  runtime().service<ads::AdNetwork>().Initialize(startup ? startup->AdID : std::string());
  RequestBanner();
}

void StoryBanner::RequestBanner() {
  Startup* startup = Startup::Instance();
  const std::string unit =
      startup && startup->Production ? startup->AdUnit : std::string(ads::kTestBannerUnit);
  bannerView = std::make_unique<ads::BannerView>(runtime(), unit, ads::AdSize::SmartBanner,
                                                 ads::AdPosition::Bottom);
  bannerView->LoadAd(ads::AdRequest{});
}

void StoryBanner::BannerEnd() {
  if (!bannerView) return;
  bannerView->Hide();
  bannerView->Destroy();
}
