// Shows the way from a JSON record to a script-driven slime and back: it adds a `SlimeCore` to its object, and has one
// button to apply a packaged look and one to save the slime.
#pragma once

#include <memory>
#include <string>

#include "engine/ui/controls/button.h"
#include "slime/hosts/slime_core.h"
#include "slime/hosts/slime_data_source.h"

namespace vantro {

class SlimeDemo : public Component {
public:
    static void Describe(Description<SlimeDemo>& type);

    Ref<Button> applyBtn;
    Ref<Button> saveBtn;
    Ref<SlimeCore> target;
    std::shared_ptr<SlimeDataSource> dataSource = std::make_shared<SlimeDataSource>();

    // Applies the record of that file name in the packaged "mainappraw/SlimeDatas".
    void parseData(const std::string& jsonName);
    void ClickedApplyButton();
    void ClickedSaveButton();

protected:
    void Awake() override;
    void Start() override;
};

}  // namespace vantro
