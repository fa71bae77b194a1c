// The advert-timing and revive settings that the game configuration extends.
#pragma once

#include "game/data/FieldVisitable.h"
#include "game/flow/GameState.h"

#include <cstdint>

namespace game {

// Properties read as `name()` and write as `set_name(value)`, named after their
// underscore fields. A few readers replace an out-of-range stored value by a fallback
// and store it, so that bad authored or remote values never reach the game.
class GameConfigBase : public FieldVisitable<GameConfigBase> {
public:
    std::int32_t buildVersion = 999999999;

    std::int32_t timePlayToShowAd() const { return _timePlayToShowAd; }
    void set_timePlayToShowAd(std::int32_t value) { _timePlayToShowAd = value; }
    std::int32_t timePlayToShowAdReduce() const { return _timePlayToShowAdReduce; }
    void set_timePlayToShowAdReduce(std::int32_t value) { _timePlayToShowAdReduce = value; }
    float timeToWaitOpenAd() const { return _timeToWaitOpenAd; }
    void set_timeToWaitOpenAd(float value) { _timeToWaitOpenAd = value; }
    std::int32_t timePlayToShowOpenAd() const { return _timePlayToShowOpenAd; }
    void set_timePlayToShowOpenAd(std::int32_t value) { _timePlayToShowOpenAd = value; }
    // Negative → 0.
    std::int32_t adShowFromLevel();
    void set_adShowFromLevel(std::int32_t value) { _adShowFromLevel = value; }
    bool adInterOnComplete() const { return _adInterOnComplete; }
    void set_adInterOnComplete(bool value) { _adInterOnComplete = value; }
    // Negative → 5.
    std::int32_t reviceCountDown();
    void set_reviceCountDown(std::int32_t value) { _reviceCountDown = value; }
    // Negative → 0.
    std::int32_t reviceCountMax();
    void set_reviceCountMax(std::int32_t value) { _reviceCountMax = value; }
    // Negative → 2.
    std::int32_t reviceNoThankCountDown();
    void set_reviceNoThankCountDown(std::int32_t value) { _reviceNoThankCountDown = value; }
    std::int32_t reviceFree() const { return _reviceFree; }
    void set_reviceFree(std::int32_t value) { _reviceFree = value; }
    GameState reviceType() const { return _reviceType; }
    void set_reviceType(GameState value) { _reviceType = value; }

protected:
    // The stored value, replaced by `fallback` first when `outOfRange`.
    template <class T>
    static T Guarded(T& field, bool outOfRange, T fallback) {
        if (outOfRange) field = fallback;
        return field;
    }

    friend FieldVisitable<GameConfigBase>;
    // Names every field, in declaration order.
    template <class Self, class Visitor>
    static void Visit(Self& self, Visitor& visit) {
        visit("buildVersion", self.buildVersion);
        visit("_timePlayToShowAd", self._timePlayToShowAd);
        visit("_timePlayToShowAdReduce", self._timePlayToShowAdReduce);
        visit("_timeToWaitOpenAd", self._timeToWaitOpenAd);
        visit("_timePlayToShowOpenAd", self._timePlayToShowOpenAd);
        visit("_adShowFromLevel", self._adShowFromLevel);
        visit("_adInterOnComplete", self._adInterOnComplete);
        visit("_reviceCountDown", self._reviceCountDown);
        visit("_reviceCountMax", self._reviceCountMax);
        visit("_reviceNoThankCountDown", self._reviceNoThankCountDown);
        visit("_reviceFree", self._reviceFree);
        visit("_reviceType", self._reviceType);
    }

private:
    std::int32_t _timePlayToShowAd = 15;
    std::int32_t _timePlayToShowAdReduce = -5;
    float _timeToWaitOpenAd = 5.0f;
    std::int32_t _timePlayToShowOpenAd = 5;
    std::int32_t _adShowFromLevel = 1;
    bool _adInterOnComplete = true;
    std::int32_t _reviceCountDown = 5;
    std::int32_t _reviceCountMax = 3;
    std::int32_t _reviceNoThankCountDown = 2;
    std::int32_t _reviceFree = 1;
    GameState _reviceType = GameState::None;
};

}  // namespace game
