/*
 * Measures on the graphics processor how much of the drawing matches the picture. SetUp binds the
 * textures and a counter of one integer, and Compute runs the kernel once per alignment and keeps
 * the best share. TimeUp repeats the set-up, then waits for the end of the frame, when the render
 * camera has delivered the drawing, before it scores, hands the result to ScoreUtil and ends the
 * game. LevelComplete drops the counter and the closeness but leaves the player's sprite.
 */
#include "game/scoring/CompareImagesComputeShader.h"

#include "engine/ui/Image.h"
#include "game/flow/GameplayEvents.h"
#include "game/home/PlayerHelper.h"
#include "game/pictures/PictureManager.h"
#include "game/scoring/ScoreUtil.h"

namespace {

const Engine::Registration<CompareImagesComputeShader> COMPARER("CompareImagesComputeShader");

/// The side of the kernel's thread group.
constexpr int THREADS = 8;

/// The alignments run from this many pixels back, up to none, along each axis.
constexpr int OFFSET_CHECK_SIZE = 1;

} // namespace

void CompareImagesComputeShader::Describe(Engine::Fields<CompareImagesComputeShader>& fields) {
    using Self = CompareImagesComputeShader;
    fields.Add("shader", &Self::m_shader)
        .Add("compareTexture", &Self::m_compareTexture)
        .Add("textureWidth", &Self::m_textureWidth)
        .Add("textureHeight", &Self::m_textureHeight)
        .Add("tolerance", &Self::m_tolerance)
        .Add("debug", &Self::m_debug)
        .Add("difColour", &Self::m_difColour)
        .Add("sameColour", &Self::m_sameColour)
        .Add("debugUserDrawing", &Self::m_debugUserDrawing)
        .Add("debugDifference", &Self::m_debugDifference);
}

void CompareImagesComputeShader::Init() {
    GameplayEvents::TimeUp.Subscribe(this, &CompareImagesComputeShader::HandleTimeUp);
    GameplayEvents::LevelComplete.Subscribe(this, &CompareImagesComputeShader::Clear);
    for (const auto& display : {m_debugUserDrawing, m_debugDifference}) {
        // Outside debug mode the two displays have nothing to show, since OnStart makes no
        // textures for them.
        if (display && !m_debug) {
            display->Object().Destroy();
        }
    }
}

void CompareImagesComputeShader::OnStart() {
    if (!m_debug) {
        return;
    }
    const auto createOutput = [this](const Engine::Ref<Engine::RawImage>& display) {
        auto output = std::make_shared<Engine::Texture>(m_textureWidth, m_textureHeight);
        if (display) {
            display->SetTexture(output);
        }
        return output;
    };
    // These have to exist before SetUp binds them to the kernel.
    m_userDrawing = createOutput(m_debugUserDrawing);
    m_difference = createOutput(m_debugDifference);
}

void CompareImagesComputeShader::SetUp() {
    // The kernel is made once and kept; later set-ups just bind its inputs again.
    if (!m_kernel) {
        m_kernel.emplace(m_shader, "CSCompareImages");
    }
    if (m_debug) {
        m_kernel->SetTexture("USER_DRAWING", m_userDrawing);
        m_kernel->SetTexture("DIFFERENCE", m_difference);
    }
    m_kernel->SetVector("SameColour", m_sameColour.ToVector());
    m_kernel->SetVector("DifferenceColour", m_difColour.ToVector());
    m_kernel->SetFloat("Width", static_cast<float>(m_textureWidth));
    m_kernel->SetFloat("Height", static_cast<float>(m_textureHeight));
    m_kernel->SetVector("Tolerance", Engine::Vector4(m_tolerance));
    m_kernel->SetTexture("CompareTex", m_compareTexture);
    BindPicture();
    // A new counter for each set-up, zeroed below so that the first count starts from 0.
    m_computeBuffer = std::make_shared<Engine::ComputeBuffer>(1);
    m_kernel->SetBuffer("dif", m_computeBuffer);
    ResetCounter();
}

void CompareImagesComputeShader::BindPicture() {
    const auto picture = PictureManager::Instance()->GetCurrentImage();
    m_kernel->SetTexture("SourceTex", picture ? picture->GetTexture() : nullptr);
}

void CompareImagesComputeShader::ResetCounter() {
    m_computeBuffer->SetData(std::array{0});
}

void CompareImagesComputeShader::Compute() {
    // Cleared first, so that a call without a counter leaves 0 and the maximum below starts
    // afresh.
    m_closeness = 0;
    if (!m_computeBuffer) {
        return;
    }
    const auto pixels = static_cast<float>(m_textureWidth * m_textureHeight);
    // The upper bound is excluded, so each axis takes -1 and 0: four alignments in all. On 512 by
    // 512 pixels a best count of 196608 out of 262144 gives a closeness of 0.75, a score of 75.
    for (int x = -OFFSET_CHECK_SIZE; x < OFFSET_CHECK_SIZE; ++x) {
        for (int y = -OFFSET_CHECK_SIZE; y < OFFSET_CHECK_SIZE; ++y) {
            m_closeness = std::max(m_closeness, Engine::Ratio(static_cast<float>(CountMatches(x, y)), pixels));
        }
    }
}

int CompareImagesComputeShader::CountMatches(int offsetX, int offsetY) {
    // The kernel takes offsets as shares of the texture: one pixel back on a width of 512 is about
    // -0.002.
    m_kernel->SetFloat("OffsetX", Engine::Ratio(static_cast<float>(offsetX), static_cast<float>(m_textureWidth)));
    m_kernel->SetFloat("OffsetY", Engine::Ratio(static_cast<float>(offsetY), static_cast<float>(m_textureHeight)));
    // The division drops remainders, so both sides need to be multiples of 8 to be covered whole:
    // 512 gives 64 groups, but 100 gives 12, which reach 96 pixels.
    m_kernel->Dispatch(m_textureWidth / THREADS, m_textureHeight / THREADS, 1);
    const int matches = m_computeBuffer->GetData().front();
    // Without this the next alignment would add to this one's count.
    ResetCounter();
    return matches;
}

void CompareImagesComputeShader::HandleTimeUp() {
    // Needed even if a stroke has set things up already: a player who painted nothing has no
    // counter yet.
    SetUp();
    StartRoutine(ScorePlayer());
}

Engine::Routine CompareImagesComputeShader::ScorePlayer() {
    // At TimeUp the capture has merely been requested. The copy into the compare texture happens
    // while this frame renders, so scoring sooner would read an old image.
    co_await Engine::EndOfFrame();
    Compute();
    m_playerDrawSprite = ConvertToSprite(ToTexture2D(*m_compareTexture));
    // The player's entry goes in before the game-over event, so that its listeners can find it.
    ScoreUtil::Instance()->AddPlayer(true, PlayerHelper::GetPlayerName(true), GetScore(), m_playerDrawSprite, nullptr);
    PictureManager::Instance()->SendGameOverEvent();
}

void CompareImagesComputeShader::Clear() {
    m_closeness = 0;
    // A counter exists only after SetUp, which makes the kernel first, so the kernel needs no
    // test. A second call does nothing here.
    if (std::exchange(m_computeBuffer, nullptr)) {
        m_kernel->SetBuffer("dif", nullptr);
    }
}

void CompareImagesComputeShader::SetDebug(int /*imageIndex*/) {
    // Before the first SetUp there is nothing to bind to, and SetUp will pick up the current
    // picture anyway.
    if (m_kernel) {
        BindPicture();
    }
}

Engine::Bitmap CompareImagesComputeShader::ToTexture2D(const Engine::Texture& image) {
    Engine::Bitmap copy = image.Read();
    // Pixels are four bytes with alpha last, so this visits bytes 3, 7, 11 and so on.
    for (std::size_t alpha = 3; alpha < copy.pixels.size(); alpha += 4) {
        copy.pixels[alpha] = UINT8_MAX;
    }
    return copy;
}

Engine::Asset<Engine::Sprite> CompareImagesComputeShader::ConvertToSprite(const Engine::Bitmap& image) {
    return Engine::Sprite::FromBitmap(image, {0, 0});
}
