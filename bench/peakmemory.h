#pragma once

// Ends a measured process at once, without its teardown, after printing its peak resident
// memory as "peak-kib N" for the parent. The parent cannot take it from wait4(): the kernel
// carries the parent's own peak over into a child that it spawned.
[[noreturn]] void reportPeakMemoryAndEnd();
