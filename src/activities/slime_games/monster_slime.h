// The slime as a little creature: two eyes and a mouth ride on it, and it cries out when it is stretched or poked, and
// yawns when it is left alone.
#pragma once

#include "activities/slime_games/slime_activity.h"
#include "engine/audio/audio_source.h"

namespace vantro {

class MonsterSlime : public SlimeActivity {
public:
    static void Describe(Description<MonsterSlime>& type);

    // In a squeaky voice that differs each time. False, and nothing happens, while it is still playing.
    static bool PlayAudio(AudioSource* source);

    Ref<AudioSource> audioStretch;
    Ref<AudioSource> audioYawn;
    Ref<AudioSource> audioOuch;

    void Init();
    void OnClose();
    // Replaces the slime's decorations with the face.
    void CreateChildObjects();

protected:
    void Awake() override;

private:
    GameObject& AddFeature(GameObject& original, int vertex, float depth, float turn) const;
    Task React();
    void Cry(AudioSource* source) const;
    void Close();

    bool isActive_ = false;
    Ref<GameObject> eyeTemplate_;
    Ref<GameObject> mouthTemplate_;
    Ref<GameObject> mouth_;
    TaskHandle reactions_;
};

}  // namespace vantro
