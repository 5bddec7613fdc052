#pragma once

#include <memory>
#include <string>
#include <vector>

/// An HTTP server on this machine that notes what it is asked for and gives every request the same answer.
class LoopbackServer {
 public:
  LoopbackServer();
  ~LoopbackServer();

  /// Ends in "/".
  std::string Address() const;
  void AnswerWith(int status, std::string body);
  /// Answers nothing from now on.
  void Hang();
  /// The paths with their queries, as they came over the wire, since the last call.
  std::vector<std::string> TakeRequests();

 private:
  struct State;
  std::unique_ptr<State> state;
};
