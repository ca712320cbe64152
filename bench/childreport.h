#pragma once

// What a measured child process tells the parent on its standard output.

// The monotonic clock in nanoseconds, which parent and child read alike.
long long monotonicNs();

// Prints "shown-ns N", the monotonic clock's time now: the parent, which read the same clock
// just before it spawned the child, takes the start-up time from it.
void reportShown();

// Ends a measured process at once, without its teardown, after printing its peak resident
// memory as "peak-kib N" for the parent. The parent cannot take it from wait4(): the kernel
// carries the parent's own peak over into a child that it spawned.
[[noreturn]] void reportPeakMemoryAndEnd();
