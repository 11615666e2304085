/*
 * Exposes the data source's three calls to reflection; their base versions do nothing, so a source
 * overrides just those it needs.
 */
#include "engine/ui/scroll/list_data_source.h"

namespace vantro {

void ListDataSource::Describe(Description<ListDataSource>& type) {
    type.Name("VantroEngine.ListDataSource").Base<Component>();
    type.Method("ProvideData", &ListDataSource::ProvideData);
    type.Method("NotifySelect", &ListDataSource::NotifySelect);
    type.Method("OnDragEnd", &ListDataSource::OnDragEnd);
}

}  // namespace vantro
