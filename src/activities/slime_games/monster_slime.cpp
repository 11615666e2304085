/*
 * Gives the slime a face that answers to touch. `Awake` keeps the scene's eye and mouth as hidden
 * templates; `Init` changes the slime, sets copies of them on it and starts the `React` routine.
 * Each frame that routine reads the fingers and hands the fitting sounds to `Cry`, which opens the
 * mouth only if the sound really started. It runs until `isActive_` is cleared or `mouth_` is
 * gone.
 */
#include "activities/slime_games/monster_slime.h"

#include "engine/assets/resources.h"
#include "engine/base/clock.h"
#include "engine/base/profile.h"
#include "engine/base/random.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scene.h"
#include "engine/scene/tween/animator.h"

namespace vantro {
namespace {

constexpr float lowestPitch = 1.4f;
constexpr float highestPitch = 1.8f;
constexpr float stretchShare = 0.2f;  // Of the screen's width.
constexpr double patienceSeconds = 5;

GameObject* TakeTemplate(std::string_view name) {
    GameObject* original = Service<Scene>().Find(name);
    // Hidden, so that only the copies on the slime are seen; `AddFeature` switches each copy on.
    if (original) original->SetActive(false);
    return original;
}

// What the fingers on the slime are doing in this frame.
struct Handling {
    bool touches = false;
    bool stretches = false;
    bool taps = false;
};

Handling ReadHandling() {
    // On a screen 1000 pixels wide, a finger must be more than 200 pixels from where it went down.
    const float stretchLength = stretchShare * static_cast<float>(Service<Screen>().width);
    Handling handling;
    for (const Finger& finger : Service<Input>().Fingers()) {
        // A press on a button, such as the one that closes the panel, must not count as a poke.
        if (finger.startedOverUi) continue;
        handling.touches = true;
        // Gathered over all fingers, so one may stretch while another taps. It stays true as long
        // as the finger is held away, and `PlayAudio` keeps that from restarting the sound in
        // every frame.
        handling.stretches |= glm::distance(finger.startPosition, finger.position) > stretchLength;
        handling.taps |= finger.tapped;
    }
    return handling;
}

}  // namespace

void MonsterSlime::Describe(Description<MonsterSlime>& type) {
    type.Name("MonsterSlime").Base<Component>().Native();
    type.Field("audioStretch", &MonsterSlime::audioStretch);
    type.Field("audioYawn", &MonsterSlime::audioYawn);
    type.Field("audioOuch", &MonsterSlime::audioOuch);
    type.Method("Init", &MonsterSlime::Init);
    type.Method("OnClose", &MonsterSlime::OnClose);
    type.Method("CreateChildObjects", &MonsterSlime::CreateChildObjects);
}

void MonsterSlime::Awake() {
    eyeTemplate_ = TakeTemplate("MonsterEye");
    mouthTemplate_ = TakeTemplate("MonsterMouth");
    TakePanel("MonsterPanel");
}

void MonsterSlime::Init() {
    // An earlier routine would find `isActive_` set and a new mouth in place, and would go on
    // crying beside the new one.
    reactions_.Stop();
    Slimer& slimer = GetSlimer();
    Service<Clock>().targetFrameRate = Slimer::frameRate;
    slimer.EnableSlimeGraphics();
    slimer.ChangeSlime("__monster");
    CreateChildObjects();
    slimer.DisableMainUI();
    // Must be set before the routine starts, since its loop ends as soon as it finds this false.
    isActive_ = true;
    ShowPanel(true);
    reactions_ = StartTask(React());
}

void MonsterSlime::OnClose() {
    Close();
    ReturnToChosenSlime();
}

// Does not touch the slime: `React` calls it when another one is already up, and only `OnClose`
// goes on to bring back the player's choice.
void MonsterSlime::Close() {
    isActive_ = false;
    ShowPanel(false);
}

void MonsterSlime::CreateChildObjects() {
    Slimer& slimer = GetSlimer();
    slimer.DestroyChildren();
    // The face scales with the mesh: at 60 by 48 points, the eyes lie 6 columns to either side of
    // the middle in row 16, and the mouth in row 12.
    const int eyeSpread = slimer.meshXPointCount / 10;
    const int eyeRow = slimer.meshYPointCount / 3;
    AddFeature(*eyeTemplate_, slimer.vi(slimer.xmid + eyeSpread, eyeRow), -0.7f, 0);
    AddFeature(*eyeTemplate_, slimer.vi(slimer.xmid - eyeSpread, eyeRow), -0.8f, 180);
    // Kept, unlike the eyes, because `Cry` animates it and `React` takes its loss as the sign that
    // the face is gone.
    mouth_ = &AddFeature(*mouthTemplate_, slimer.vi(slimer.xmid, slimer.meshYPointCount / 4), -0.52f, 0);
    UnloadUnusedAssets();
}

GameObject& MonsterSlime::AddFeature(GameObject& original, int vertex, float depth, float turn) const {
    Slimer& slimer = GetSlimer();
    GameObject& feature = Instantiate(original, &slimer.SlimeChildren->GetTransform());
    feature.SetActive(true);
    slimer.children.push_back(ChildSlime::Placed(feature, vertex, 1, false, depth, turn));
    slimer.children.back().Update(slimer.body);
    return feature;
}

Task MonsterSlime::React() {
    const ScopeGuard end([this] {
        if (IsOnStage()) GetSlimer().DisableFingers();
    });
    const Clock& clock = Service<Clock>();
    double lastTouch = clock.Time();
    while (isActive_ && mouth_) {
        const Handling handling = ReadHandling();
        if (handling.touches) lastTouch = clock.Time();
        if (handling.stretches) Cry(audioStretch);
        if (handling.taps) Cry(audioOuch);
        if (clock.Time() - lastTouch > patienceSeconds) {
            // Starting the wait afresh makes the yawn recur: left alone from second 10, the slime
            // yawns just after 15 and again just after 20.
            lastTouch = clock.Time();
            Cry(audioYawn);
        }
        co_await NextFrame();
    }
    // Another slime has taken the monster's place, and its face went with it.
    if (isActive_) Close();
}

void MonsterSlime::Cry(AudioSource* source) const {
    // Needs a living mouth, which `React` has tested at the top of the same turn of its loop.
    if (PlayAudio(source)) mouth_->RequireComponent<Animator>().SetTrigger("Open");
}

bool MonsterSlime::PlayAudio(AudioSource* source) {
    // A sound that is not set counts as one that cannot start, so the mouth stays shut as well.
    if (!source || source->IsPlaying()) return false;
    source->SetPitch(Service<Random>().Range(lowestPitch, highestPitch));
    source->Play();
    return true;
}

}  // namespace vantro
