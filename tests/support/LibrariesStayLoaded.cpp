// Under AddressSanitizer, the test programs never unload a shared library. The GL driver keeps what it allocates in
// its own statics, and SDL unloads it whenever a test's runtime closes its video, after which the leak check can no
// longer see who holds that memory: some 7 kB a time, reported as leaks of a library it cannot even name. The game
// opens its video once, so the driver goes only as the game ends; the tests open it again and again.

#if defined(__SANITIZE_ADDRESS__)
#define KORVEL_KEEP_LIBRARIES
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KORVEL_KEEP_LIBRARIES
#endif
#endif

#ifdef KORVEL_KEEP_LIBRARIES
extern "C" int dlclose(void*) {
    return 0;
}
#endif
