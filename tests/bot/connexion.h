// How the bot reaches a game: the real binary in control mode (tests/e2e), or the same control
// mode run in this process on a game with do-nothing devices (fast enough to play many seeds in
// a unit test).
#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace vash::bot {

class Connexion {
 public:
  virtual ~Connexion() = default;
  // One control-mode command and its answer.
  virtual nlohmann::json Commande(const std::string& ligne) = 0;
};

}  // namespace vash::bot
