// Numbers of the monitor's resources: commands and the private message of
// its capture buffers with its codes.
#pragma once

namespace osc_id {

// Commands of the capture engine.
inline constexpr int kStart = 32771;
inline constexpr int kStop = 32772;
inline constexpr int kRecord = 32779;
inline constexpr int kRewind = 32782;

// Posted to the view for every device notice: buffer index (or -1) and code.
inline constexpr int kBufferMessage = 1025;
inline constexpr int kDeviceOpened = 958;
inline constexpr int kDeviceClosed = 959;
inline constexpr int kBufferFilled = 960;

} // namespace osc_id
