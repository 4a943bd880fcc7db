#if __has_feature(address_sanitizer)

extern "C" const char* __asan_default_options() {
  // The leak checker guesses where a loaded library keeps its thread-local data, and now and then
  // crashes on a wrong guess for the GL driver's. It finds that data without guessing too.
  return "intercept_tls_get_addr=0"
         // The software rasteriser churns through memory; reusing it sooner saves a third of a run.
         ":quarantine_size_mb=32";
}

#endif
