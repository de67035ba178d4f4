// Sanitizer settings of the video test program, read once at start-up in sanitizer builds.

// libx265 (Debian's 3.5) keeps a few allocations past x265_encoder_close: not ours to mend, and the
// pattern names only that library, so leaks of our own still fail the tests.
extern "C" const char *__lsan_default_suppressions() { return "leak:libx265.so\n"; }
