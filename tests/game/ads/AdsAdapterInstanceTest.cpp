// Each network adapter is its own instance while it lives, and a show request with none is
// answered at once.
#include "tests/game/ads/AdsFixture.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "game/ads/AdmobHelper.h"
#include "game/ads/MaxHelper.h"

namespace ads_test {
namespace {

using game::AdMediation;
using game::AdmobHelper;
using game::IronHelper;
using game::MaxHelper;

template <class T>
void ExpectInstanceOn(const engine::GameObject& object, const char* tag, AdMediation network) {
    // The lines below dereference the instance. A fatal failure leaves only this helper, so the
    // caller still goes on to the next adapter.
    ASSERT_NE(T::instance, nullptr) << tag;
    // Compares addresses: the adapter has to sit on the manager's own object, not on one like it.
    EXPECT_EQ(&T::instance->gameObject(), &object) << tag;
    EXPECT_EQ(T::instance->mediation, network) << tag;
    EXPECT_EQ(T::TAG, tag);
}

TEST_F(AdsTest, EachAdapterIsItsInstanceUntilItsObjectGoes) {
    AdsManager& manager = Manager();
    ExpectInstanceOn<IronHelper>(manager.gameObject(), "IRON ", AdMediation::IRON);
    ExpectInstanceOn<MaxHelper>(manager.gameObject(), "MAX ", AdMediation::MAX);
    ExpectInstanceOn<AdmobHelper>(manager.gameObject(), "ADMOB ", AdMediation::ADMOD);

    // Destroy takes effect with the frame, so the step below has to come before the instances are
    // checked.
    engine::Object::Destroy(manager.gameObject());
    app_.Step();
    EXPECT_EQ(IronHelper::instance, nullptr);
    EXPECT_EQ(MaxHelper::instance, nullptr);
    EXPECT_EQ(AdmobHelper::instance, nullptr);
}

// The show functions are static, which is why they can be called, and must answer, while no
// adapter exists.
TEST_F(AdsTest, WithoutAnAdapterEveryShowRequestIsAnsweredNotAvailable) {
    using Show = void (*)(game::AdsCallback, const std::string&, const std::string&);
    const struct {
        const char* name;
        Show show;
        AdType type;
    } requests[] = {
        {"iron interstitial", &IronHelper::ShowInterstitial, AdType::Inter},
        {"iron rewarded", &IronHelper::ShowRewarded, AdType::Reward},
        {"max interstitial", &MaxHelper::ShowInterstitial, AdType::Inter},
        {"max rewarded", &MaxHelper::ShowRewarded, AdType::Reward},
        {"admob interstitial", &AdmobHelper::ShowInterstitial, AdType::Inter},
        {"admob rewarded", &AdmobHelper::ShowRewarded, AdType::Reward},
    };
    for (const auto& request : requests) {
        // The recorder adds to this shared list, so answers from the previous request have to go
        // first.
        answers_.clear();
        // A new capture for each request, so that an earlier error message cannot satisfy this
        // one.
        engine::LogCapture log;
        request.show(Recorder(), "placement", "item");
        // Comparing the whole list demands exactly one answer with the right advert type. No frame
        // is stepped in between, so the answer has to come within the call itself.
        EXPECT_EQ(answers_, (std::vector<Answer>{{AdEvent::ShowNotAvailable, request.type}})) << request.name;
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "instance NULL")) << request.name;
    }
}

}  // namespace
}  // namespace ads_test
