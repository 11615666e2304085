/*
 * Supplies one slime to test on and the data to feed it. Saved writes a record and then makes a
 * catalogue entry of the same name, so a change to that entry has a record to load, while Element
 * by itself writes none. Tests reach the slime's handlers by method name through Send.
 */
#pragma once

#include <string>

#include "core/util/storage_paths.h"
#include "engine/io/files.h"
#include "engine/scene/messages.h"
#include "hosts/host_fixture.h"
#include "slime/collection/slime_catalogue.h"
#include "slime/hosts/slimer.h"
#include "slime/records/slime_view_helper.h"

namespace vantro {

// A `Slimer` with no screens, and small slimes of the test's own.
class CollectionTest : public HostTest<Slimer> {
protected:
    using Elements = SlimeTables::Elements;

    static std::shared_ptr<MaterialData> Paint(const char* material, const Color& color) {
        auto paint = std::make_shared<MaterialData>();
        paint->name = material;
        paint->color = color;
        paint->normalScale = 2;
        return paint;
    }

    // Its speed tells it from others.
    static SlimeData Record(float physicsSpeed) {
        SlimeData record;
        record.physicsSpeed = physicsSpeed;
        record.relativeMovementConstraint = 0.3f;
        record.refractionLevel = 0.2f;
        record.tightnessFactor = 0.8f;
        record.slimeMat1 = Paint("Glossy", Color::white);
        return record;
    }

    static CreateElement& Element(const std::string& name, const std::string& uuid = "") {
        SlimeElementData entry;
        entry.elementName = name;
        entry.slimeUUID = uuid;
        return SlimeCatalogue::NewElement(entry);
    }

    static CreateElement& Saved(const std::string& name, const SlimeData& record) {
        SlimeViewHelper::SaveSlimeData(name, record, false);
        return Element(name);
    }

    // Returns nothing because a fatal gtest assertion needs a void function. A failed send leaves
    // Send but not the test, which goes on with its next line.
    template <class... Args>
    void Send(const char* method, Args&&... arguments) {
        ASSERT_TRUE(SendMessage(slime.GetGameObject(), method, std::forward<Args>(arguments)...)) << method;
    }
};

}  // namespace vantro
