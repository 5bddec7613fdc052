// Linked into the tools and the tests, so that LeakSanitizer reports our leaks and not what Mesa keeps to the end.
#ifdef __SANITIZE_ADDRESS__

extern "C" const char* __lsan_default_suppressions() {
  return "leak:libEGL\nleak:libGLdispatch\nleak:libglapi\nleak:_dri.so\nleak:libLLVM\n";
}

extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }

/// A library that has been unloaded has no name to be excepted by.
extern "C" int dlclose(void*) { return 0; }

#endif
