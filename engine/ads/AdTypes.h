#pragma once
// What the game hands to and gets back from the ad network: requests, events and their
// arguments, the banner's size and place, and the network's test identifiers.
#include <functional>
#include <string>
#include <vector>

namespace eng::ads {

// Our network's public test units: a request for them is always served a test ad.
inline constexpr const char* kTestBannerUnit = "house-test/banner";
inline constexpr const char* kTestRewardedVideoUnit = "house-test/rewarded-video";
// The device identifier of a simulator (AdNetwork::setSimulator). A request naming it as a
// test device is served test ads on a simulator whatever its unit.
inline constexpr const char* kTestDeviceSimulator = "SIMULATOR";

struct AdRequest {
  std::vector<std::string> testDevices;
};

struct EventArgs {};
struct AdFailedToLoadEventArgs {
  std::string message;
};
struct Reward {
  std::string type;
  double amount = 0;
};

enum class AdSize { SmartBanner };  // full width, the height a phone's banner has
enum class AdPosition { Bottom, Top };

// An event of an ad object: handlers take the sender and the event's arguments and are called
// in the order they subscribed. Events reach the game from the network's frame tick, on the
// main thread, never from inside the call that caused them.
template <class Sender, class Args>
class AdEvent {
 public:
  using Handler = std::function<void(Sender& sender, const Args& args)>;
  void subscribe(Handler h) { handlers_.push_back(std::move(h)); }
  std::size_t handlerCount() const { return handlers_.size(); }
  void raise(Sender& sender, const Args& args) const {
    auto copy = handlers_;  // a handler may subscribe another
    for (auto& h : copy) h(sender, args);
  }

 private:
  std::vector<Handler> handlers_;
};

}  // namespace eng::ads
