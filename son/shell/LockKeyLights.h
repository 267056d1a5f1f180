// The lock keys' state as the kernel shows it: the keyboard lights below
// /sys/class/leds ("input3::capslock/brightness" and the like). Without a
// light for a key (no keyboard, a remote session, a container) its state is
// unknown. Any thread; reads a few small files.
#pragma once

#include <filesystem>
#include <optional>

enum class LockKey { Caps, Num, Scroll };

// True when a light of key is on, false when all of them are off, empty when
// leds holds none.
std::optional<bool> lockKeyLit(LockKey key, const std::filesystem::path &leds = "/sys/class/leds");
