/*
 * Initialises the ad network first and then loads a bottom banner, both from start. bannerView
 * owns the view that requestBanner creates and bannerEnd takes down.
 */
#include "game/ads/StoryBanner.h"

#include "engine/ads/AdNetwork.h"
#include "engine/core/Runtime.h"
#include "game/data/Startup.h"

namespace ads = eng::ads;

void StoryBanner::start() {
  Startup* startup = Startup::instance();
  runtime().service<ads::AdNetwork>().initialize(startup ? startup->adId : std::string());
  requestBanner();
}

void StoryBanner::requestBanner() {
  Startup* startup = Startup::instance();
  // The test unit is used unless a Startup exists and is marked production.
  const std::string unit =
      startup && startup->production ? startup->adUnit : std::string(ads::kTestBannerUnit);
  bannerView = std::make_unique<ads::BannerView>(runtime(), unit, ads::AdSize::SmartBanner,
                                                 ads::AdPosition::Bottom);
  // A simulator (the headless run, the tests) is a test device: it is served test ads.
  bannerView->loadAd(ads::AdRequest{{ads::kTestDeviceSimulator}});
}

void StoryBanner::bannerEnd() {
  // Ending the banner before one was requested does nothing.
  if (!bannerView) return;
  bannerView->hide();
  bannerView->destroy();
}
