#pragma once

#include "core/ui/PopUpBase.h"

/// Says that the server no longer serves this version, and leads to the store. It cannot be dismissed.
class PopupForceUpgrade final : public PopUpBase {
public:
    static void Describe(Engine::Fields<PopupForceUpgrade>& fields);

private:
    void OnCreate() override;
    bool AllowHardBackButtonPress() const override { return false; }
    void OnUpgradePressed();
};
