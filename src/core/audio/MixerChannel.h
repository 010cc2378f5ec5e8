#pragma once

/// The audio service's channels, one for each group of the boot scene's mixer (Configs/AudioMixer): a channel's number
/// is its group's place in that mixer, so the two change together. All but the master and music carry sound effects.
namespace MixerChannel {

inline constexpr int MASTER = 0;
inline constexpr int MUSIC = 1;
inline constexpr int EFFECTS = 2;
inline constexpr int EFFECTS2 = 3;
inline constexpr int EFFECTS3 = 4;
inline constexpr int EFFECTS4 = 5;
inline constexpr int EFFECTS5 = 6;

inline constexpr int COUNT = 7;

} // namespace MixerChannel
