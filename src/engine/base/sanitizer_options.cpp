#if __has_feature(address_sanitizer)

/// The leak checker guesses where a loaded library keeps its thread-local data, and now and then
/// crashes on a wrong guess for the GL driver's. It finds that data without guessing too.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }

#endif
