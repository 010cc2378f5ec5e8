// What AddressSanitizer needs to get along with the graphics driver and the web engine. Other builds compile none of
// it.

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PICTODUEL_ADDRESS_SANITIZER
#endif
#endif

#if defined(__SANITIZE_ADDRESS__) || defined(PICTODUEL_ADDRESS_SANITIZER)

// NOLINTBEGIN(bugprone-reserved-identifier, readability-identifier-naming)

/// Keeps the driver loaded: once it is gone, what its globals point at looks leaked.
extern "C" int dlclose(void*) noexcept {
    return 0;
}

/// The software driver frees megabytes with each kernel pass, and the default quarantine would hold on to them.
extern "C" const char* __asan_default_options() {
    return "quarantine_size_mb=32";
}

/// The web engine is never shut down, and keeps its pointers in a heap of its own that the leak check cannot see. Only
/// the first frame of these stacks is known, so it is the allocating library that is named.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libWPEWebKit-\nleak:libglib-2.0\n";
}

// NOLINTEND(bugprone-reserved-identifier, readability-identifier-naming)

#endif
