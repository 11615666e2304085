/*
 * Describes the entries of slime lists to the reflection layer, one field at a time. The
 * descriptions nest: a list holds elements, an element holds its sets of decorations, and a set
 * holds the materials of its pieces. The string beside each member is the name it goes by in a
 * described record, so it has to match the lists that already exist, whatever the member itself is
 * called.
 */
#include "slime/records/catalogue.h"

#include "engine/reflect/describe.h"

namespace vantro {

void SlimeChildElement::Describe(Description<SlimeChildElement>& type) {
    type.Name("SlimeChildElement").Native();
    type.Field("childIconPath", &SlimeChildElement::childIconPath);
    type.Field("childObject", &SlimeChildElement::childObject);
    type.Field("childAllow3dRotation", &SlimeChildElement::childAllow3dRotation);
    type.Field("childAllowStretch", &SlimeChildElement::childAllowStretch);
    type.Field("childScale", &SlimeChildElement::childScale);
    type.Field("childHeight", &SlimeChildElement::childHeight);
    type.Field("childCount", &SlimeChildElement::childCount);
    // Shared pointers to whole material records, so copying an element copies the pointers, and
    // the copies go on sharing the same materials.
    type.Field("childData", &SlimeChildElement::childData);
}

void SlimeElementData::Describe(Description<SlimeElementData>& type) {
    type.Name("SlimeElementData").Native();
    type.Field("elementName", &SlimeElementData::elementName);
    type.Field("elementReadName", &SlimeElementData::elementReadName);
    // A second label, kept beside elementReadName rather than in place of it.
    type.Field("elementReadNameCN", &SlimeElementData::elementReadNameCN);
    type.Field("colorHEX", &SlimeElementData::colorHEX);
    type.Field("textureName", &SlimeElementData::textureName);
    type.Field("childAutoColor", &SlimeElementData::childAutoColor);
    type.Field("childOverrideSound", &SlimeElementData::childOverrideSound);
    type.Field("showNewBannerUntilUsed", &SlimeElementData::showNewBannerUntilUsed);
    type.Field("lockDays", &SlimeElementData::lockDays);
    type.Field("price", &SlimeElementData::price);
    type.Field("elementType", &SlimeElementData::elementType);
    type.Field("slimeType", &SlimeElementData::slimeType);
    type.Field("slimeUUID", &SlimeElementData::slimeUUID);
    type.Field("canDelete", &SlimeElementData::canDelete);
    // Text, "1.0" by default, unlike the version of the material records, which is held as bytes.
    type.Field("slimeVersion", &SlimeElementData::slimeVersion);
    type.Field("bottleDesigns", &SlimeElementData::bottleDesigns);
    // One string with commas between the steps, not a list of numbers.
    type.Field("stirStep", &SlimeElementData::stirStep);
    // Held by value, so each element has its own sets, though copied sets still share their
    // materials.
    type.Field("decoData", &SlimeElementData::decoData);
}

void SlimeElementList::Describe(Description<SlimeElementList>& type) {
    type.Name("SlimeElementList").Native();
    type.Field("dataList", &SlimeElementList::dataList);
}

}  // namespace vantro
