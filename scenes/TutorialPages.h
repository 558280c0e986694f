#pragma once
// The pages of each tutorial dialog, in reading order. The tutorial number is the one the stage
// table names; each key is a 900x1200 sprite drawn in the dialog's page window.
#include <string>
#include <vector>

namespace scenes {

// Tutorial 0 (first stage): customers, serving, payment, the stage target.
inline const std::vector<std::string> kTutorialImage1 = {
    "Sprites/Tutorial/T0_1", "Sprites/Tutorial/T0_2", "Sprites/Tutorial/T0_3",
    "Sprites/Tutorial/T0_4"};
// Tutorial 1: attributes and the roster tabs.
inline const std::vector<std::string> kTutorialImage2 = {
    "Sprites/Tutorial/T1_1", "Sprites/Tutorial/T1_2", "Sprites/Tutorial/T1_3"};
// Tutorial 2: stamina recovery and the register.
inline const std::vector<std::string> kTutorialImage3 = {
    "Sprites/Tutorial/T2_1", "Sprites/Tutorial/T2_2", "Sprites/Tutorial/T2_3"};
// Tutorial 3: levelling succubi up on the enhancement screen.
inline const std::vector<std::string> kTutorialImage4 = {
    "Sprites/Tutorial/T3_1", "Sprites/Tutorial/T3_2", "Sprites/Tutorial/T3_3"};
// Tutorial 7: skill items, skill points and the skill button.
inline const std::vector<std::string> kTutorialImage7 = {
    "Sprites/Tutorial/T7_1", "Sprites/Tutorial/T7_2", "Sprites/Tutorial/T7_3"};
// Tutorial 8: the video-ad refill and the road to the last stage.
inline const std::vector<std::string> kTutorialImage8 = {"Sprites/Tutorial/T8_1",
                                                         "Sprites/Tutorial/T8_2"};

}  // namespace scenes
