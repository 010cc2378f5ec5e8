#pragma once

/// The numbers of the game that the recordings are made for. Change one here and in the game together, then run the
/// tool again.
namespace Content::Rules {

/// The side of the board and the width of the brush, in world units.
constexpr float BOARD_SIZE = 3.32f;
constexpr float BRUSH_SIZE = 0.22f;

constexpr float ROUND_SECONDS = 45;

/// How long a replay may take: the round, less the longest wait before an opponent starts.
constexpr float REPLAY_SECONDS = ROUND_SECONDS - 2;

/// Two colours match when red, green and blue each differ by less than this.
constexpr float TOLERANCE = 0.12f;

/// What makes a picture fair: doing next to nothing scores little, a careful copy scores well, and the opponents range
/// from weak to strong.
constexpr int MAX_FLOOD_SCORE = 45;
constexpr int MIN_BEST_SCORE = 80;
constexpr int MIN_SCORE_SPREAD = 30;

/// A recording's name has room for two digits.
constexpr int MAX_SCORE = 99;

} // namespace Content::Rules
