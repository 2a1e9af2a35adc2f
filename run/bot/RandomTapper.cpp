/*
 * Alternates pointer presses and releases at AutoplayBot's steering point, flipping between them
 * whenever a randomly drawn wait in real time runs out.
 */
#include "run/bot/RandomTapper.h"

#include "platform/engine/Engine.h"
#include "run/bot/AutoplayBot.h"

namespace game {
namespace {

constexpr float kShortest = 0.05f;  // seconds of one hold or one pause
constexpr float kLongestHold = 0.8f;
constexpr float kLongestPause = 1.2f;

}  // namespace

RandomTapper& RandomTapper::Attach(plat::Engine& engine) {
  plat::GameObject& object = engine.CreateObject("RandomTapper");
  object.SetPersistent(true);
  const auto seed = static_cast<std::uint32_t>(engine.random().Range(0, 1 << 30));
  return object.AddComponent<RandomTapper>(seed);
}

void RandomTapper::OnUpdate() {
  const double now = time().realTime;
  // A change that falls due while the game stands still waits for the first moving frame.
  if (!engine().FindWithTag("Player") || time().frameTime <= 0.0 || now < nextChange_) return;
  holding_ = !holding_;
  plat::InputEvent event;
  event.type = holding_ ? plat::InputEvent::Type::PointerDown : plat::InputEvent::Type::PointerUp;
  event.position = AutoplayBot::SteeringPoint(engine().input());
  engine().input().Push(event);
  // holding_ is already flipped here: a press draws 0.05 to 0.8 seconds until its release, a
  // release up to 1.2.
  nextChange_ = now + static_cast<double>(random_.Range(kShortest, holding_ ? kLongestHold : kLongestPause));
}

}  // namespace game
