#pragma once

#include "engine/base/Ref.h"

#include <span>

namespace LmAttribution {

/// Counts what an install has earned, and grades that by the settings' table while the install is young. The grade only
/// rises; each rise is reported to the attribution service, and each evaluation to the event stream.
class ConversionValueManager : public Engine::Tracked {
public:
    /// The figure that is graded.
    enum class ConversionMethod { REVENUE, IMPRESSION, SESSION, SESSION_TIME };

    ConversionValueManager();

    /// The highest index whose threshold `metric` exceeds; 0 when it exceeds none.
    static int CalculateConversionValue(std::span<const float> conversionTable, float metric);

    void DoOnApplicationPause(bool pause);

private:
    void SetSettings();
    void RewardedVideoAdOpenedEvent();
    void InterstitialAdOpenedEvent();
    void AddImpression();
    void AddRevenue(float revenue);

    float Metric() const;
    void SendConversionValue() const;
    void SendRawValueSinceLastCVUpdate() const;

    ConversionMethod m_conversionMethod = ConversionMethod::IMPRESSION;
};

} // namespace LmAttribution
