#include "content/Scorer.h"

#include "content/Rules.h"

namespace Content {

namespace {

constexpr int SIZE = 256;
constexpr float PIXELS_PER_UNIT = SIZE / Rules::BOARD_SIZE;

} // namespace

Scorer::Scorer(const Picture& picture) : m_background(picture.background), m_coats(picture.Coats(SIZE)) {}

int Scorer::Score(const Recording& recording) const {
    Grid<Engine::Colour> board(SIZE, m_background);
    for (const Stroke& stroke : recording) {
        Path path;
        for (const Engine::Vector2& position : stroke.positions) {
            path.push_back(Engine::Vector2(position.x, -position.y) * PIXELS_PER_UNIT + (SIZE - 1) / 2.0f);
        }
        Mask bare(SIZE, 1);
        Erase(bare, path, Rules::BRUSH_SIZE / 2 * PIXELS_PER_UNIT);
        bare.ForEach([&](Pixel pixel) { board[pixel] = bare[pixel] ? board[pixel] : stroke.colour; });
    }
    int matches = 0;
    for (const Coat& coat : m_coats) {
        board.ForEach([&](Pixel pixel) { matches += coat.visible[pixel] && board[pixel].IsCloseTo(coat.colour); });
    }
    return Engine::RoundToInt(100.0 * matches / (SIZE * SIZE));
}

} // namespace Content
