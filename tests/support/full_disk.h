#pragma once

#include <sys/resource.h>

#include <csignal>

/// No file grows beyond that size while this lives.
class FullDisk {
 public:
  explicit FullDisk(rlim_t mostBytes) : handler(std::signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &before);
    const rlimit limit{mostBytes, before.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, handler);
  }

 private:
  void (*handler)(int);
  rlimit before;
};
