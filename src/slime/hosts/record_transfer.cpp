// The members of the records that reach into a host. They are here so that the records need not know the hosts.
#include "core/util/text_codes.h"
#include "engine/assets/resources.h"
#include "engine/base/log.h"
#include "slime/hosts/create_element.h"
#include "slime/hosts/look_transfer.h"
#include "slime/hosts/slime_core.h"
#include "slime/hosts/slimer.h"
#include "slime/records/resource_folders.h"
#include "slime/records/slime_storage.h"
#include "slime/records/slime_view_helper.h"

namespace vantro {
namespace {

template <class Record, class Source>
std::shared_ptr<Record> RecordOf(const Ref<Source>& source) {
    // A missing source gives a null record, which SlimeData::Apply and ApplyAudio later skip, so
    // the target keeps its own settings.
    return source ? std::make_shared<Record>(*source) : nullptr;
}

// The part that both constructors share. Materials and template are left to them, as one takes
// these from the current record and the other from the live slime.
void CaptureSettings(const SlimeHost& slime, SlimeData& record) {
    CopyLook(slime, record);
    CopyDecorationSettings(slime, record);
    record.audioMove = RecordOf<AudioSourceData>(slime.audioSlimeMove);
    record.audioStart = RecordOf<AudioSourceData>(slime.audioSlimeStart);
    record.audioStop = RecordOf<AudioSourceData>(slime.audioSlimeStop);
    record.lightData = RecordOf<LightData>(slime.slimelight);
}

void ApplyMaterials(const SlimeData& record, Slimer& slime) {
    MeshRenderer* renderer = slime.GetRenderer();
    if (!renderer) return;
    // The first slot is filled even without a first material, so that the second material stays at
    // index 1.
    renderer->sharedMaterials = {record.slimeMat1 ? record.slimeMat1->GetMaterial() : nullptr};
    SlimeViewHelper::Instance().slimeName = slime.SlimeName();
    if (!record.slimeMat2 || record.slimeMat2->name.empty()) return;
    SlimeViewHelper::ShowLog("第二材质球：" + record.slimeMat2->name);
    renderer->sharedMaterials.push_back(record.slimeMat2->GetMaterial());
}

}  // namespace

SlimeData::SlimeData(const Slimer& slime) : version(CurrentVersionBytes()), slimeUUID(slime.SlimeUUID()) {
    CaptureSettings(slime, *this);
    // Materials and template come from the record last applied, not from the slime, so a change
    // made to the slime alone is not saved. The material records are shared with it, not copied.
    const SlimeData& current = SlimeViewHelper::Instance().my_SlimeData;
    slimeMat1 = current.slimeMat1;
    slimeMat2 = current.slimeMat2;
    childObject = current.childObject;
    childMaterials = current.childMaterials;
}

// Describes the slime as it stands now, with new records made from its live materials. The
// template is kept by its cleaned name, to which ApplyChildren adds the mesh folder on loading.
SlimeData::SlimeData(const SlimeCore& slime) : slimeUUID("") {
    CaptureSettings(slime, *this);
    slimeMat1 = std::make_shared<MaterialData>(slime.SlimeMaterial());
    childObject = slime.childObject ? CleanObjName(slime.childObject->Name()) : "";
    for (const Material* material : slime.childMaterials)
        childMaterials.push_back(std::make_shared<MaterialData>(material));
}

void SlimeData::Apply(Slimer& slime) const {
    // Runs before anything is changed, so if it throws, the slime and the current record stay as
    // they were.
    Check();
    SlimeData& current = SlimeViewHelper::Instance().my_SlimeData;
    current = *this;

    if (slime.createElement) slime.createElement->elementData.slimeUUID = slimeUUID.value_or("");
    ApplyLook(*this, slime);
    ApplyAudio(slime);
    if (lightData) {
        // One light was captured, and its settings go to all three lights.
        for (Light* light : {slime.PointLight, slime.DirectionalLight, slime.ChildLight}) lightData->Apply(light);
    }
    ApplyMaterials(*this, slime);
    ApplyChildren(slime);
    // Last, when look, materials and decorations are in place. It gets `current` rather than this
    // record, because ApplyChildren has written the corrected decoration settings there: a
    // `childScale` of 0 has become 1.
    slime.Init(current);
}

void SlimeData::ApplyAudio(Slimer& slime) const {
    if (audioMove && slime.audioSlimeMove) audioMove->Apply(*slime.audioSlimeMove);
    if (audioStart && slime.audioSlimeStart) audioStart->Apply(*slime.audioSlimeStart);
    if (audioStop && slime.audioSlimeStop) audioStop->Apply(*slime.audioSlimeStop);
}

void SlimeData::ApplyChildren(Slimer& slime) const {
    // An empty name means no decorations and is no error. A name that is not found is logged and
    // also leaves the template null, on which CreateChildren stops early.
    slime.childObject = childObject.empty() ? nullptr : LoadResource<GameObject>(meshPath + childObject);
    if (!childObject.empty() && !slime.childObject)
        SlimeViewHelper::ShowLog("没有找到Child Meshes：" + meshPath + childObject);

    slime.childMaterials.clear();
    for (const std::shared_ptr<MaterialData>& material : childMaterials) {
        // Empty entries are left out, since a single null material makes PrepareMaterials give up
        // the whole creation.
        if (material) slime.childMaterials.push_back(material->GetMaterial());
    }
    ApplyDecorationSettings(*this, slime);

    // Needed when the decorations are applied on their own: the constructor from a Slimer reads
    // template and materials from here, so a later save would otherwise bring back the old ones.
    SlimeData& current = SlimeViewHelper::Instance().my_SlimeData;
    current.childObject = childObject;
    current.childMaterials = childMaterials;
    CopyDecorationSettings(slime, current);
}

void SlimeData::ApplyChildren(Slimer& slime, const SlimeData& data) {
    LogInfo("++++++++++++++++++++++++++");
    data.ApplyChildren(slime);
}

void slime_impl::AudioData::Apply(SlimeCore& target, AudioSource* source) const {
    target.ChangeAudio(source, bundleName, clipName, pitch, volume);
}

void SlimeStorage::CreateSlimeFromBase64Compressed(const std::string& b64str, Slimer& slimer) {
    CreateSlimeDataFromBytes(Base64UriSafeDecode(b64str)).Apply(slimer);
}

void SlimeStorage::Save(const Slimer& slimer, bool saveToStreamingPath) {
    SlimeViewHelper::SaveSlimeData(slimer.SlimeName(), SlimeData(slimer), saveToStreamingPath);
}

bool SlimeStorage::Load(const std::string& fname, Slimer& slimer) {
    LogWarning("Load fname={}", fname);
    const std::optional<SlimeData> record = GetSlimeData(fname);
    // Without a record the slime is left untouched, and the caller learns of it from the result.
    if (record) record->Apply(slimer);
    return record.has_value();
}

}  // namespace vantro
