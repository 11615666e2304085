// A slime's material by value, in a saved slime and in a script's look description.
#pragma once

#include "slime/records/material_fields.h"
#include "slime/records/slime_version.h"

namespace vantro {

// Its textures are picture files or built-in resources. What it builds belongs to the caller.
struct MaterialData : MaterialFields {
    MaterialData() = default;
    explicit MaterialData(const Material* material) : MaterialFields(material ? Of(*material) : MaterialFields()) {}

    static void Describe(Description<MaterialData>& type);

    // A new material; null when there is no built-in one of this name.
    Ref<Material> GetMaterial() const;
    void Apply(Material& material) const;

    Bytes version = CurrentVersionBytes();
};

namespace slime_impl {

// Its textures are picture files. It owns what it builds, and building again destroys the last. A copy of the record
// refers to the same materials and textures.
class MaterialData : public MaterialFields {
public:
    MaterialData() = default;
    explicit MaterialData(const MaterialFields& fields) : MaterialFields(fields) {}

    static void Describe(Description<MaterialData>& type);

    // Captures the material, and forgets what was built.
    void Init(const Material& material) { *this = MaterialData(Of(material)); }

    Ref<Material> GetMaterial();
    // On the "Standard" shader, whatever the name.
    Ref<Material> GetStandardMaterial();
    void Apply(Material& material);
    // Destroys the textures; the materials stay.
    void Clean();

    Ref<Material> lastMaterial;
    Ref<Material> lastMaterial2;

private:
    MaterialTextures textures_;
};

}  // namespace slime_impl
}  // namespace vantro
