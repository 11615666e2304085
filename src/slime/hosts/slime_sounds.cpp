/*
 * Turns what the fingers and the simulation do in a frame into sound. `TendSounds` must run first,
 * since it clears the target loudness; touches and finger speed then raise it, and `SoundStep`
 * eases the movement sound towards it. The start and stop sounds are varied at random around kept
 * levels, which come back once the sound has ended.
 */
#include "slime/hosts/slime_sounds.h"

#include "core/util/hierarchy.h"

namespace vantro {
namespace {

constexpr float moveVolumePerSpeed = 3;  // Speed is in local units a step.
constexpr float risingVolumeInertia = 0.8f;

std::string ClipNameOf(const AudioSource* source) {
    return source && source->Clip() ? source->Clip()->Name() : "";
}

}  // namespace

void SlimeSounds::FindSounds(GameObject& slime) {
    const GameObject* holder = FindDeepChild(slime, "Sounds");
    if (!holder) return;
    const std::vector<AudioSource*> found = holder->GetComponents<AudioSource>();
    // Sources are matched by position, so their order on the object matters. With five found,
    // `audioDrip` and `audioPour` keep what they had.
    size_t next = 0;
    for (Ref<AudioSource>* source :
         {&audioSlimeMove, &audioSlimeStart, &audioSlimeStop, &audioBubble, &audioBubblePop, &audioDrip, &audioPour}) {
        if (next < found.size()) *source = found[next++];
    }
    moveClipName_ = ClipNameOf(audioSlimeMove);
}

void SlimeSounds::KeepSoundLevels() {
    KeepLevelsOf(audioSlimeStart);
    KeepLevelsOf(audioSlimeStop);
}

void SlimeSounds::KeepLevelsOf(const AudioSource* source) {
    if (!source) return;
    if (source == audioSlimeStart) start_ = {source->Volume(), source->Pitch()};
    if (source == audioSlimeStop) stop_ = {source->Volume(), source->Pitch()};
}

void SlimeSounds::TendSounds(bool isShown) {
    targetMoveVolume_ = 0;
    start_.RestoreIfOver(audioSlimeStart);
    stop_.RestoreIfOver(audioSlimeStop);

    AudioSource* move = audioSlimeMove;
    if (!move) return;
    if (!isShown && move->IsPlaying()) {
        move->SetVolume(0);
        move->Stop();
    }
    // Clips are compared by name. A changed one stops the source here, and the last line starts it
    // again.
    if (move->Clip() && move->Clip()->Name() != moveClipName_) {
        move->Stop();
        moveClipName_ = ClipNameOf(move);
    }
    if (!move->IsPlaying()) move->Play();
}

void SlimeSounds::SoundTouchDown(const SlimeTunables& tunables) {
    targetMoveVolume_ = 1;
    // Full volume at once, without the easing in `SoundStep`; the target of 1 keeps it there for
    // this frame.
    if (audioSlimeMove) audioSlimeMove->SetVolume(1);
    if (tunables.isStartAudioPlaying) start_.Play(audioSlimeStart);
}

void SlimeSounds::SoundStep(std::span<const FingerStroke> fingers, const StepEvents& events,
                            const SlimeTunables& tunables) {
    if (events.released) stop_.Play(audioSlimeStop);
    if (events.bubblePopped && audioBubblePop) audioBubblePop->Play();
    if (events.bubbleRose && audioBubble && !audioBubble->IsPlaying()) {
        audioBubble->SetPitch(Service<Random>().Range(0.5f, 0.7f));
        audioBubble->Play();
    }

    if (!audioSlimeMove) return;
    for (const FingerStroke& finger : fingers) {
        // The fastest finger counts: a move of 0.1 gives 0.3, and a third of a unit or more gives
        // full volume.
        targetMoveVolume_ = std::max(targetMoveVolume_, Clamp01(moveVolumePerSpeed * glm::length(finger.Move())));
    }
    const float volume = audioSlimeMove->Volume();
    // Inertia is the share of the old volume that stays. Rising from 0 to a target of 1 gives 0.2,
    // then 0.36; falling uses the slime's own decay.
    const float inertia = volume >= targetMoveVolume_ ? tunables.movementSoundDecayDuration : risingVolumeInertia;
    audioSlimeMove->SetVolume(Lerp(targetMoveVolume_, volume, inertia));
}

void SlimeSounds::Variation::Play(AudioSource* source) {
    if (!source || source->IsPlaying()) return;
    Random& random = Service<Random>();
    isVaried = true;
    // Scaled from the kept levels, not the source's present ones, so that variations do not pile
    // up.
    source->SetVolume(volume * random.Range(0.8f, 1.2f));
    source->SetPitch(pitch * random.Range(0.85f, 1.15f));
    source->Play();
}

void SlimeSounds::Variation::RestoreIfOver(AudioSource* source) {
    // Without `isVaried`, levels that others set on an idle source would be overwritten in the
    // next frame.
    if (!isVaried || !source || source->IsPlaying()) return;
    isVaried = false;
    source->SetVolume(volume);
    source->SetPitch(pitch);
}

}  // namespace vantro
