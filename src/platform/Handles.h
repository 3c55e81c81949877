#pragma once

namespace dodezo::platform {

// Handles that cross the host interface. They belong to the system; only win32/ and posix/ look inside.
using WindowHandle = struct OpaqueWindow*;
using ModuleHandle = struct OpaqueModule*;
using BitmapHandle = struct OpaqueBitmap*;

} // namespace dodezo::platform
