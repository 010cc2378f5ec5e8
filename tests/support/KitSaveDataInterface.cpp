#include "core/save/SaveDataManager.h"
#include "kit/progress/BucketGameplaySubmodule.h"

namespace Testing {
namespace {

/// Adds the kit's bucket, as a game built on the kit does. The scene "Kit" has it.
class KitSaveDataInterface final : public SaveDataInterface {
public:
    void CreateProjectBuckets(BucketList& bucketsToAdd) override {
        bucketsToAdd.push_back(std::make_unique<LmGameplay::BucketGameplaySubmodule>());
    }
};

const Engine::Registration<KitSaveDataInterface> KIT_SAVE_DATA_INTERFACE("Testing.KitSaveDataInterface");

} // namespace
} // namespace Testing
