#pragma once

#include <string>
#include <string_view>

namespace dodezo {

// The path under which a document is saved when nobody is asked for one: the folder, a name made from the title, the
// stamp and ".pdf". The title comes from the application, so it can neither lead out of the folder nor name a device.
// Where the path would be too long the title gives way first, and the stamp only when no title is left.
std::u16string AutomaticName(std::u16string_view folder, std::u16string_view title, std::u16string_view stamp);

} // namespace dodezo
