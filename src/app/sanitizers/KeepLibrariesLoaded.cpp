// Linked into the programs of the sanitized build only (see cmake/Floors.cmake): no library is ever unloaded.
#if defined(__SANITIZE_ADDRESS__)
extern "C" int dlclose(void* /*library*/) {
    return 0;
}
#endif
