/*
 * Drives a `SlimeCore` from a packaged JSON record. `Awake` sets `target`, which the button
 * handlers and `parseData` use unchecked, so it has to run before them. `parseData` turns the text
 * into a new `dataSource` and applies it, and saving hands that same description back to the
 * slime.
 */
#include "slime/hosts/slime_demo.h"

#include "engine/base/log.h"
#include "engine/io/json.h"
#include "engine/io/url_request.h"
#include "slime/records/slime_data.h"

namespace vantro {

void SlimeDemo::Describe(Description<SlimeDemo>& type) {
    type.Name("SlimeDemo").Base<Component>().Native();
    type.Field("applyBtn", &SlimeDemo::applyBtn);
    type.Field("saveBtn", &SlimeDemo::saveBtn);
    type.Method("parseData", &SlimeDemo::parseData);
    type.Method("ClickedApplyButton", &SlimeDemo::ClickedApplyButton);
    type.Method("ClickedSaveButton", &SlimeDemo::ClickedSaveButton);
}

void SlimeDemo::Awake() {
    target = &GetGameObject().GetOrAddComponent<SlimeCore>();
    target->Create();
}

void SlimeDemo::Start() {
    if (applyBtn) applyBtn->onClick.Add(*this, [this] { ClickedApplyButton(); });
    if (saveBtn) saveBtn->onClick.Add(*this, [this] { ClickedSaveButton(); });
}

void SlimeDemo::parseData(const std::string& jsonName) {
    UrlRequest file(PackagedPath() + "/mainappraw/SlimeDatas/" + jsonName);
    LogError("data path:{}", file.Url());
    file.Poll();
    if (file.Failed()) throw Error(file.ErrorText());
    const std::string text = file.Text();
    LogError("data json:{}", text);

    // The same text is read twice, because sounds, light and materials have other types in a saved
    // slime. `Fill` must come second to overwrite them. The member is replaced only after both
    // reads, so a failed request keeps the old description.
    const auto source = std::make_shared<SlimeDataSource>(FromJsonText<SlimeDataSource>(text));
    source->Fill(FromJsonText<SlimeData>(text));
    LogError("data slimeUUID:{}", ToJsonText(source->audioStart));
    dataSource = source;
    target->ApplyDataSource(dataSource);
}

// The second time shows that a description can be applied again.
void SlimeDemo::ClickedApplyButton() {
    parseData("test.json");
    target->ApplyDataSource(dataSource);
}

void SlimeDemo::ClickedSaveButton() {
    LogError("ClickedSaveButton");
    target->SaveData(*dataSource);
}

}  // namespace vantro
