// What sets the editor platform apart: it works on the checkout that the program was built from.
#pragma once

namespace vantro {

// Has scripts read from the content and the examples as they stand, not from the package's bundles.
void EnterEditMode();

}  // namespace vantro
