#pragma once
// Defines WENDELKIN_SANITIZED_ALLOCATOR in the sanitizer builds, whose allocator is their own: storage kept
// aside from it would hide the faults they are there to find.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define WENDELKIN_SANITIZED_ALLOCATOR 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define WENDELKIN_SANITIZED_ALLOCATOR 1
#endif
