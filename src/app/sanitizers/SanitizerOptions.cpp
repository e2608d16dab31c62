// Linked into the programs of the sanitized build only (see cmake/Floors.cmake). ASAN_OPTIONS still overrides it.
#if defined(__SANITIZE_ADDRESS__)
// The runtime is told not to watch the dynamic linker hand out thread-local blocks. On this C library it learns
// nothing there, except from a small block that happens to start sixteen bytes into a page: that one it takes for an
// old library's layout and reads its bounds from the allocator's header in front of it, and the leak check at exit
// then scans the made-up range and crashes. The blocks stay reachable through each thread's own storage, which is
// still scanned.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
#endif
