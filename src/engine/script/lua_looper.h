// Gives scripts the rhythm of the frame, through the globals UpdateBeat, LateUpdateBeat and FixedUpdateBeat:
//
//     UpdateBeat:AddListener(function(deltaTime) … end)
#pragma once

#include <cstdint>
#include <memory>

#include "engine/reflect/describe.h"
#include "engine/scene/component.h"

namespace vantro {

class LuaState;

// An event that all scripts share, so an error in one listener does not cost the others their turn.
class Beat {
public:
    static void Describe(Description<Beat>& type);

    void Raise(float deltaTime) const { listeners_.Raise(deltaTime); }

private:
    void AddListener(const Function& listener);

    Event<float> listeners_;
};

struct Beats {
    std::shared_ptr<Beat> update = std::make_shared<Beat>();
    std::shared_ptr<Beat> lateUpdate = std::make_shared<Beat>();
    std::shared_ptr<Beat> fixedUpdate = std::make_shared<Beat>();
};

class LuaLooper : public Component {
public:
    static void Describe(Description<LuaLooper>& type);

    // Raises the state's beats from the next frame on.
    void Bind(const LuaState& state);

protected:
    void FixedUpdate() override;
    void Update() override;
    void LateUpdate() override;

private:
    void Raise(const Beat& beat, float deltaTime) const;

    Beats beats_;
    int64_t boundInFrame_ = 0;
};

}  // namespace vantro
