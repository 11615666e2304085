/*
 * Gives the render state enums their names for reflection. The numbers come from the order of the
 * enumerators in the header, not from the lists here.
 */
#include "engine/graphics/render_state.h"

#include "engine/reflect/describe.h"

namespace vantro {

// `SrcAlpha` is 5 and `OneMinusSrcAlpha` is 10. A new enumerator in the middle of the enum would
// shift the later numbers and change what stored material values mean.
void Describe(Description<BlendMode>& type) {
    using enum BlendMode;
    type.Name("VantroEngine.BlendMode")
        .Enumerators({{"Zero", Zero},
                      {"One", One},
                      {"DstColor", DstColor},
                      {"SrcColor", SrcColor},
                      {"OneMinusDstColor", OneMinusDstColor},
                      {"SrcAlpha", SrcAlpha},
                      {"OneMinusSrcColor", OneMinusSrcColor},
                      {"DstAlpha", DstAlpha},
                      {"OneMinusDstAlpha", OneMinusDstAlpha},
                      {"SrcAlphaSaturate", SrcAlphaSaturate},
                      {"OneMinusSrcAlpha", OneMinusSrcAlpha}});
}

// In a material's property 0 is `Off`, 1 is `Front` and 2 is `Back`.
void Describe(Description<CullMode>& type) {
    using enum CullMode;
    type.Name("VantroEngine.CullMode").Enumerators({{"Off", Off}, {"Front", Front}, {"Back", Back}});
}

// Number 0 is `Never`, while `Stencil` starts with `Always`, which is 7.
void Describe(Description<CompareFunction>& type) {
    using enum CompareFunction;
    type.Name("VantroEngine.CompareFunction")
        .Enumerators({{"Never", Never},
                      {"Less", Less},
                      {"Equal", Equal},
                      {"LessEqual", LessEqual},
                      {"Greater", Greater},
                      {"NotEqual", NotEqual},
                      {"GreaterEqual", GreaterEqual},
                      {"Always", Always}});
}

// Number 0 is `Keep`, the same as the default in `Stencil`.
void Describe(Description<StencilOp>& type) {
    using enum StencilOp;
    type.Name("VantroEngine.StencilOp")
        .Enumerators(
            {{"Keep", Keep}, {"Zero", Zero}, {"Replace", Replace}, {"Increment", Increment}, {"Decrement", Decrement}});
}

}  // namespace vantro
