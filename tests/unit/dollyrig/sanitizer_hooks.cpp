// The dollyrig image test program's leak suppressions, read once at start-up in sanitizer builds: the
// allocations Debian's OpenCV keeps for the life of the process (its libraries stay mapped in these
// tests, so the report names them).
extern "C" const char *__lsan_default_suppressions() { return "leak:libopencv\n"; }
