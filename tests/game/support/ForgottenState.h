// Runs a function that forgets process-wide state when made and again when destroyed, so a
// fixture holding one starts each test afresh and leaves nothing to the next.
#pragma once

namespace testing_support {

// Declared before the objects of a test, it runs once they, which may still unsubscribe, have gone.
template <void (*Forget)()>
struct ForgottenState {
    ForgottenState() { Forget(); }
    ~ForgottenState() { Forget(); }
    ForgottenState(const ForgottenState&) = delete;
    ForgottenState& operator=(const ForgottenState&) = delete;
};

}  // namespace testing_support
