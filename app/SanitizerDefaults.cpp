// Read by the leak sanitizer when the game is built with it (ZARNIKEL_SANITIZE);
// without it nothing calls this.
//
// D-Bus, which SDL opens for the screen saver, keeps a read buffer for the
// life of the process. OpenSSL, under libcurl since the start's first https
// transfer (the remote configuration), keeps per-thread state of the worker
// threads that is still held when the leak check runs at exit. Leaks anywhere
// else are still reported.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\nleak:libcrypto.so\n"; }

// The suppression above is expected; listing it at every exit is noise.
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
